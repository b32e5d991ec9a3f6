/*
 * Moves the content under its viewport and reports where it is. Input handlers leave their mark in
 * shared state: a drag moves the content directly, while the wheel adds to wheelDistance_.
 * LateUpdate then either measures the velocity of a running drag or lets Coast spend velocity and
 * wheel distance and pull the content back inside, and it raises onValueChanged if the offset
 * differs from lastOffset_. Offsets are derived from the content's transform each time, so a move
 * made elsewhere is noticed too.
 */
#include "engine/ui/scrolling/scroll_rect.h"

#include "engine/core/time.h"

namespace hm {
namespace {

constexpr float unitsPerNotch = 220;
// Rates, per second, of exponential approaches.
constexpr float wheelRate = 18;
// About 9% of the speed is left after one second, as exp(-2.4) is 0.09.
constexpr float frictionRate = 2.4f;
constexpr float springRate = 14;
constexpr float velocityTrackingRate = 25;
constexpr float restSpeed = 8;  // Units a second.
/// Beyond an end, the content follows this share of the pointer's movement at first, and ever less.
constexpr float stretchShare = 0.5f;

/// The offset grows as the content moves left and up.
constexpr Vec2 offsetPerMovement{-1, 1};

// The share of the remaining way to cover in this time. Two half steps leave as much as one whole
// step, so the motion hardly depends on the frame rate; rate 14 over 1/60 s gives about 0.21.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetOffset({Offset().x, (1 - position) * MaxOffset().y});
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 range = MaxOffset();
    // An axis without range reports its left or top end, which also avoids a division by zero.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

Vec2 ScrollRect::Offset() const {
    if (!content) return Vec2(0);
    const Rect view = Viewport().LocalRect();
    const Rect rect = RectTransform::Of(content).LocalRect();
    // The content's top left corner in the viewport's space; the content's own scale and rotation
    // do not count.
    const Vec2 corner = Vec2(content->LocalPosition()) + Vec2(rect.min.x, rect.max.y);
    return (corner - Vec2(view.min.x, view.max.y)) * offsetPerMovement;
}

Vec2 ScrollRect::MaxOffset() const {
    return content ? glm::max(RectTransform::Of(content).Size() - Viewport().Size(), Vec2(0)) : Vec2(0);
}

void ScrollRect::SetOffset(Vec2 offset) {
    StopMovement();
    MoveTo(offset);
    // Keeps LateUpdate from reporting the same move a second time.
    lastOffset_ = Offset();
    onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::StopMovement() {
    velocity_ = wheelDistance_ = Vec2(0);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!content) return;
    RectTransform& viewport = Viewport();
    const Vec2 step = (viewport.ScreenToLocal(event.position) - viewport.ScreenToLocal(event.position - event.delta)) *
                      offsetPerMovement;
    const Vec2 range = MaxOffset();
    Vec2 offset = Offset();
    for (int axis = 0; axis < 2; ++axis) {
        const float wanted = offset[axis] + step[axis];
        // The part of the step that leads outwards beyond an end.
        const float excess =
            wanted - std::clamp(wanted, std::min(offset[axis], 0.0f), std::max(offset[axis], range[axis]));
        const float stretch = std::abs(wanted - std::clamp(wanted, 0.0f, range[axis]));
        // In a viewport of 400, pulling 10 beyond an end gives 0.5 / (1 + 40 / 400) = 0.45, so the
        // content moves about 4.5. Without elasticity the share is 0 and the excess is dropped.
        const float give = elastic ? stretchShare / (1 + 4 * stretch / std::max(viewport.Size()[axis], 1.0f)) : 0;
        offset[axis] = wanted - excess * (1 - give);
    }
    MoveTo(offset);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) StopMovement();
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    // Without vertical scrolling, the ordinary wheel drives the horizontal axis.
    const Vec2 notches(vertical ? event.scrollDelta.x : event.scrollDelta.x - event.scrollDelta.y,
                       -event.scrollDelta.y);
    velocity_ = Vec2(0);
    // Notches add up, but their goal stays within the ends: at offset 100 of 400, two quick
    // notches down ask for 540 and leave 300 to travel.
    wheelDistance_ = glm::clamp(Offset() + wheelDistance_ + notches * unitsPerNotch, Vec2(0), MaxOffset()) - Offset();
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    Vec2 offset = Offset();
    if (dragging_) {
        // Smoothed over several frames; holding the pointer still before the release lets the
        // velocity fade, so the content is not flung.
        velocity_ = Lerp(velocity_, (offset - lastOffset_) / seconds, Approach(velocityTrackingRate, seconds));
    } else {
        const Vec2 range = MaxOffset();
        for (int axis = 0; axis < 2; ++axis) {
            if (Scrolls(axis)) offset[axis] = Coast(axis, offset[axis], range[axis], seconds);
        }
        MoveTo(offset);
        // Read again, because MoveTo ignores tiny moves and axes that do not scroll.
        offset = Offset();
    }
    if (std::exchange(lastOffset_, offset) != offset) onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    // A flag left set would keep LateUpdate from coasting and springing back.
    dragging_ = false;
    StopMovement();
}

RectTransform& ScrollRect::Viewport() const {
    return RectTransform::Of(content->Parent());
}

void ScrollRect::MoveTo(Vec2 offset) {
    constexpr float tolerance = 0.001f;
    const Vec2 movement = (offset - Offset()) * offsetPerMovement * Vec2(horizontal, vertical);
    if (!content || glm::length(movement) < tolerance) return;
    RectTransform& box = RectTransform::Of(content);
    box.SetAnchoredPosition(box.AnchoredPosition() + movement);
}

float ScrollRect::Coast(int axis, float offset, float maxOffset, float seconds) {
    constexpr float snapUnits = 0.5f;
    float& wheel = wheelDistance_[axis];
    const float wheelStep = std::abs(wheel) < snapUnits ? wheel : wheel * Approach(wheelRate, seconds);
    wheel -= wheelStep;

    float& velocity = velocity_[axis];
    offset += wheelStep + velocity * seconds;
    const float nearest = std::clamp(offset, 0.0f, maxOffset);
    // Beyond an end the speed dies at rate 28 instead of 2.4, so that the spring soon wins.
    velocity *= 1 - Approach(offset == nearest ? frictionRate : 2 * springRate, seconds);
    if (std::abs(velocity) < restSpeed) velocity = 0;

    if (!elastic || std::abs(offset - nearest) < snapUnits) return nearest;
    return Lerp(offset, nearest, Approach(springRate, seconds));
}

}  // namespace hm
