/*
 * Flips a switch and keeps its group to a single one that is on. Set decides whether a change is
 * allowed, Apply carries it out, and SwitchOthersOff calls Apply on the other members directly,
 * because Set would refuse to switch them off in a group without allowSwitchOff.
 */
#include "engine/ui/controls/toggle.h"

namespace hm {

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (group == group_) return;
    if (group_) std::erase(group_->members_, Ref<Toggle>(this));
    group_ = group;
    if (group_) group_->members_.emplace_back(this);
    if (isOn_) SwitchOthersOff(true);
}

// The group is emptied before SetGroup is called, which would otherwise see no change and return.
void Toggle::OnEnable() {
    // A copy of a toggle names a group that may not know of it.
    if (group_ && std::ranges::count(group_->members_, Ref<Toggle>(this)) == 0)
        SetGroup(std::exchange(group_, nullptr));
    if (checkmark) checkmark->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_ || (!on && group_ && !group_->allowSwitchOff)) return;
    isOn_ = on;
    if (on) SwitchOthersOff(notify);
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    isOn_ = on;
    if (checkmark) checkmark->SetActive(on);
    if (notify) onValueChanged.Emit(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group_) return;
    // Walks a copy, since a listener may change the membership during the loop.
    for (const Ref<Toggle>& other : std::vector(group_->members_)) {
        if (other && other.Get() != this && other->isOn_) other->Apply(false, notify);
    }
}

}  // namespace hm
