#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

class Button;
class Text;

/// A row of buttons of which one is marked.
struct ChoiceRow {
    struct Choice {
        Ref<Button> button;
        Ref<SceneObject> mark;
        Ref<Text> label;
    };

    /// An index outside the row marks none.
    void Mark(int index) const;
    /// Has each button call `onChosen` with its index.
    void Connect(const Ref<const Tracked>& owner, const std::function<void(int)>& onChosen) const;

    std::vector<Choice> choices;
};

}  // namespace hm
