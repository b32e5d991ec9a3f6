#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/widgets/widget_types.h"

namespace hm {

class Toggle;
class ToggleGroup;

/// The tabs over the home list. Each toggle has the children "name" and "select".
class UISongFilter final : public Component {
public:
    Ref<ToggleGroup> toggleGroup;
    MyIntEvent onToggleChange;

    /// Empty past the last tab.
    Ref<Toggle> GetToggle(int index) const { return index < std::ssize(toggleList_) ? toggleList_[index] : nullptr; }

    /// Only logs the tab's name.
    static void ShowTab(int index);

    void Start() override;

private:
    void OnValueChanged(bool isOn);
    void Refresh();

    std::vector<Ref<Toggle>> toggleList_;
};

}  // namespace hm
