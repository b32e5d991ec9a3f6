#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "screens/home/lists/ui_item_view.h"

namespace hm {

class Text;

/// The heading of a level.
class UISongLevel final : public UIItemView {
public:
    Ref<Text> lvText;

private:
    void OnUpdate() override;
};

/// A row of crowns, of which the first few show.
class UICrownList final : public Component {
public:
    std::vector<Ref<SceneObject>> crownObjects;

    void SetNum(int num) const;
    void Awake() override;
};

/// Measures the text on its object.
class TextGetSize final : public Component {
public:
    /// No higher than its rectangle; zero without a text.
    Vec2 GetSize() const;
};

}  // namespace hm
