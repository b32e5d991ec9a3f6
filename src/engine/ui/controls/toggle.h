#pragma once

#include "engine/ui/controls/selectable.h"

namespace hm {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;  ///< Whether the toggle that is on may be switched off itself.

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members_;
};

/// A switch that a tap flips.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Ref<SceneObject> checkmark;  ///< Optional; active while the toggle is on.
    /// In a group, the toggle that goes off reports before the one that goes on.
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    const Ref<ToggleGroup>& Group() const { return group_; }
    /// A toggle that is on when it joins switches the other members off.
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnEnable() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void Set(bool on, bool notify);
    void Apply(bool on, bool notify);
    void SwitchOthersOff(bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace hm
