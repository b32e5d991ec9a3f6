#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace hm {

/// The once-a-day advertisement of a tab switch. It never shows during the first launch.
void ShowDailyInterstitial();

/// The row of tabs under the home pages. Each has the button "UnSelect" and the mark "Select".
class Bottom final : public Component {
public:
    std::vector<Ref<SceneObject>> itemContent;

    void Mark(int index) const;
    void Start() override;

private:
    void set(int index) const;
};

}  // namespace hm
