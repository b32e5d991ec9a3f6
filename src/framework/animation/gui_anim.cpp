/*
 * Awake fixes the two end positions, and Show or Hide picks one as the target and enables the
 * component. Update then approaches it and disables the component on arrival, so a resting object
 * costs no updates.
 */
#include "framework/animation/gui_anim.h"

#include "engine/core/time.h"

namespace hm {

void GuiAnim::ShowWithoutAnim() {
    show_ = true;
    PlaceAt(showPos_);
}

void GuiAnim::FixShowPos() {
    PlaceAt(showPos_);
    SetEnabled(false);
}

void GuiAnim::EditPositions(const Vec3& offset) {
    showPos_ += offset;
    hidePos_ += offset;
    // The object shifts along with both ends, so a slide under way goes on undisturbed.
    PlaceAt(CurrentPosition() + offset);
}

void GuiAnim::EditHideDeltaPosition(const Vec3& offset) {
    hideOrDeltaPos += offset;
    hidePos_ += offset;
}

void GuiAnim::Awake() {
    showPos_ = CurrentPosition();
    hidePos_ = delta ? showPos_ + hideOrDeltaPos : hideOrDeltaPos;
    hidePos_.z = showPos_.z;
    if (hideAtAwake) HideImmediately();
}

void GuiAnim::Start() {
    // Must come before Show, which enables the component again.
    SetEnabled(false);
    if (!showAnimAtAwake) return;
    HideImmediately();
    Show();
}

void GuiAnim::Update() {
    constexpr float arrivalUnits = 0.01f;
    const Vec3 target = show_ ? showPos_ : hidePos_;
    // The share grows with time: at speed 0.5 it is 0.1 of the remaining way after 0.2 s.
    const float share = static_cast<float>(Time::Real() - startTime_) * speed;
    if (glm::distance(CurrentPosition(), target) > arrivalUnits) return PlaceAt(Lerp(CurrentPosition(), target, share));
    PlaceAt(target);
    SetEnabled(false);
}

void GuiAnim::StartMoving(bool show) {
    startTime_ = Time::Real();
    show_ = show;
    SetEnabled(true);
}

Vec3 GuiAnim::CurrentPosition() const {
    return useLocalPos ? Object().LocalPosition() : Object().Position();
}

void GuiAnim::PlaceAt(const Vec3& position) {
    if (useLocalPos) {
        Object().SetLocalPosition(position);
    } else {
        Object().SetPosition(position);
    }
}

}  // namespace hm
