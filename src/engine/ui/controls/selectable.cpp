/*
 * Keeps one press state from the pointer events and shows it through the branch the control is
 * drawn with. The pointer handlers write it through SetPressState, which notes when a press ends;
 * PressDepth turns that time into a fade for AffectBranch. Holding and being inside are separate,
 * so sliding off a held control lifts it and sliding back presses it again.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas/branch.h"
#include "engine/ui/canvas/canvas_group.h"

namespace hm {
namespace {

constexpr Color pressedTint{0.76f, 0.76f, 0.76f, 1};
constexpr Color disabledTint{0.8f, 0.8f, 0.8f, 0.55f};
constexpr float releaseSeconds = 0.15f;
// A pressed control shrinks by a share of its size, but a large one by no more than a small one.
constexpr float maxShrinkShare = 0.08f;
constexpr float maxShrinkUnits = 24;

}  // namespace

bool Selectable::IsInteractable() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return interactable && IsLive();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    SetPressState(IsInteractable(), true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    SetPressState(false, inside_);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    SetPressState(held_, true);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    SetPressState(held_, false);
}

void Selectable::OnDisable() {
    held_ = inside_ = false;
}

void Selectable::AffectBranch(Branch& branch) {
    if (transition == Transition::None) return;
    if (!interactable) branch.tint = branch.tint * disabledTint;
    const float depth = PressDepth();
    if (depth == 0) return;

    branch.tint = branch.tint * Lerp(Colors::white, pressedTint, depth);
    if (transition != Transition::Press) return;
    const Vec2 size = Box().Size();
    // The share rules up to 300 units on the longer side; a control 400 units wide shrinks by 24 /
    // 400 = 0.06.
    const float shrink = depth * std::min(maxShrinkShare, maxShrinkUnits / std::max({size.x, size.y, 1.0f}));
    // Offsets what the shrinking does to the centre, which so stays in place; it needs the zoom
    // from before the next line.
    branch.shift += Box().ScreenRect().Centre() * shrink * branch.zoom;
    branch.zoom *= 1 - shrink;
}

void Selectable::SetPressState(bool held, bool inside) {
    // Must read the old state, before the two assignments.
    if (IsPressed()) releasedAt_ = Time::Real();
    held_ = held;
    inside_ = inside;
}

float Selectable::PressDepth() const {
    return IsPressed() ? 1 : Clamp01(1 - static_cast<float>(Time::Real() - releasedAt_) / releaseSeconds);
}

}  // namespace hm
