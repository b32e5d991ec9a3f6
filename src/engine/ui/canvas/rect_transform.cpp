/*
 * Works out anchored rectangles on demand. Asking for a position or rectangle calls `Resolve`,
 * which first asks for the parent's rectangle and so brings the chain above up to date. When a
 * rectangle changes, `TakeRect` carries the change down to the children, then invalidates the
 * layout and emits `onRectChanged`. While the object's local position equals `drivenPosition_`,
 * the anchored position decides where it stands; otherwise the anchored position is read back from
 * the object.
 */
#include "engine/ui/canvas/rect_transform.h"

#include <limits>

#include "engine/core/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_controller.h"

namespace hm {

Vec2 RectTransform::AnchoredPosition() {
    Resolve();
    return anchoredPosition_;
}

// Each setter resolves first, so that a local position set from outside is read against the old values.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Resolve();
    anchorMin_ = min;
    anchorMax_ = max;
    Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Resolve();
    pivot_ = pivot;
    Resolve();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Counts the current local position as already read, so that `Resolve` applies the new
    // anchored position instead of overwriting it.
    drivenPosition_ = Object().LocalPosition();
    anchoredPosition_ = position;
    Resolve();
}

Vec2 RectTransform::OffsetMin() {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

Vec2 RectTransform::OffsetMax() {
    return OffsetMin() + sizeDelta_;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size comes first because the position depends on it: offsets 10 and 50 with pivot 0.5
    // give size delta 40 and position 30.
    sizeDelta_ = max - min;
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(Vec2 marginMin, Vec2 marginMax) {
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    SetOffsets(marginMin, -marginMax);
}

void RectTransform::SetExtent(int axis, float size) {
    // The size delta adds to the anchors' span, so the span is taken off: in a parent 300 wide
    // with anchors 0 and 1, size 200 needs a delta of -100.
    sizeDelta_[axis] = size - ParentRect().Size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    Resolve();
}

Rect RectTransform::LocalRect() {
    Resolve();
    return rect_;
}

Rect RectTransform::ScreenRect() {
    return ScreenBounds(Object(), LocalRect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    Resolve();
    return Object().InverseTransformPoint(Vec3(screenPoint, Object().Position().z));
}

void RectTransform::OnEnable() {
    OnHierarchyChanged();
}

void RectTransform::OnDisable() {
    Global<LayoutSystem>().Invalidate();
}

void RectTransform::OnHierarchyChanged() {
    Resolve();
    if (IsLive()) Global<LayoutSystem>().Invalidate();
}

Rect RectTransform::ParentRect() {
    const Ref<SceneObject> parent = Object().Parent();
    // Looks the parent's rectangle up again when the object has moved to another parent or none
    // was found before.
    if (!parent_ || &parent_->Object() != parent.Get()) parent_ = parent ? parent->Get<RectTransform>() : nullptr;
    return parent_ ? parent_->LocalRect() : Rect{};
}

void RectTransform::Resolve() {
    const Rect parent = ParentRect();
    const Ref<Canvas> canvas = parent_ ? nullptr : Object().Get<Canvas>();
    if (!canvas || !canvas->IsRoot()) return ResolveWithin(parent);

    const float scale = canvas->ScaleFactor();
    if (Object().LocalScale() != Vec3(scale)) Object().SetLocalScale(Vec3(scale));
    // The size is in canvas units but the position in pixels: on a screen of 1080 x 1920 with
    // scale 0.5 they are 2160 x 3840 and (540, 960).
    sizeDelta_ = Screen::Size() / scale;
    Move(Screen::Size() / 2.0f);
    TakeRect({sizeDelta_ / -2.0f, sizeDelta_ / 2.0f});
}

void RectTransform::ResolveWithin(const Rect& parent) {
    const Vec2 span = parent.Size() * (anchorMax_ - anchorMin_);
    // The point from which the anchored position is measured. In a parent from -100 to 100 with
    // anchors 0.25 and 0.75, it is -50 for pivot 0 and 50 for pivot 1.
    const Vec2 origin = parent.min + parent.Size() * anchorMin_ + span * pivot_;
    const Vec2 position = Object().LocalPosition();
    if (position == drivenPosition_) {
        Move(origin + anchoredPosition_);
    } else {
        anchoredPosition_ = position - origin;
        drivenPosition_ = position;
    }
    const Vec2 size = span + sizeDelta_;
    TakeRect({-size * pivot_, size * (1.0f - pivot_)});
}

void RectTransform::TakeRect(const Rect& rect) {
    // An unchanged rectangle ends the descent here, which also stops repeated queries from
    // emitting again.
    if (rect == rect_) return;
    const Rect old = std::exchange(rect_, rect);
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<RectTransform> box = child ? child->Get<RectTransform>() : nullptr;
        if (!box) continue;
        // A child moved from outside was placed against the old rectangle, so its anchored
        // position is read from that one before the new one is applied.
        if (Vec2(child->LocalPosition()) != box->drivenPosition_) box->ResolveWithin(old);
        box->ResolveWithin(rect_);
    }
    if (IsLive()) Global<LayoutSystem>().Invalidate();
    onRectChanged.Emit();
}

void RectTransform::Move(Vec2 localPosition) {
    drivenPosition_ = localPosition;
    const Vec3 current = Object().LocalPosition();
    if (Vec2(current) != localPosition) Object().SetLocalPosition(Vec3(localPosition, current.z));
}

Rect ScreenBounds(const SceneObject& object, const Rect& local) {
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = object.TransformPoint(Vec3(corner, 0));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace hm
