#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/boards/wnd_name.h"

namespace hm {

class Bottom;

/// Shows what several boards share, as the current board needs it: the two bars and the showroom.
class HomeFrame final : public Component {
public:
    Ref<Bottom> bottom;
    Ref<SceneObject> showroomPicture;

    void Start() override;

private:
    void Fit(WndName board) const;
};

}  // namespace hm
