#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"

namespace hm {

/// The toggles under one group as a choice among the values of `Value`, from 0 to `last`.
template <class Value, Value last>
struct ToggleChoice {
    Ref<ToggleGroup> group;
    Value value{};
    /// The position of the toggle that has gone on, and the toggle. `value` is up to date by then.
    Signal<int, Toggle&> OnToggleChange;

    /// The choice must be a member of `owner`.
    void Bind(const Ref<const Tracked>& owner) {
        const auto toggles = group->Object().template GetAllInChildren<Toggle>();
        for (int index = 0; index < std::ssize(toggles); ++index) {
            const Ref<Toggle> toggle = toggles[index];
            toggle->SetGroup(group);
            toggle->onValueChanged.Connect(owner, [this, index, toggle](bool on) {
                if (!on) return;
                if (index <= static_cast<int>(last)) value = static_cast<Value>(index);
                OnToggleChange.Emit(index, *toggle);
            });
        }
    }
};

}  // namespace hm
