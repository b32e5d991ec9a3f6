#pragma once

#include "engine/core/signal.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace hm {

/// An anchored rectangle, y up. The anchors are fractions of the parent's rectangle; the size is the anchors' span plus
/// the size delta; the pivot, a fraction of the own rectangle, stands at the anchored position.
///
/// The pivot is the object's origin, so the anchored position and the object's local position are two views of one
/// value, and either may be set. Every query is up to date, also on objects that are not live.
class RectTransform final : public Component {
public:
    /// The object's rectangle; one of 100 x 100 at the parent's centre is added when it has none.
    static RectTransform& Of(SceneObject& object) { return *object.GetOrAdd<RectTransform>(); }
    static RectTransform& Of(const Ref<SceneObject>& object) { return Of(*object); }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition();
    /// Each of these keeps the other values as they are.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 OffsetMin();
    Vec2 OffsetMax();
    void SetOffsets(Vec2 min, Vec2 max);

    /// Puts both anchors and the pivot at `anchor`, so that `position` is measured from that point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, less a margin at the lower left and one at the upper right.
    void Stretch(Vec2 marginMin = Vec2(0), Vec2 marginMax = Vec2(0));
    /// Sets the size along one axis (0 or 1), whatever the anchors.
    void SetExtent(int axis, float size);

    /// In the object's own space.
    Rect LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    /// The bounds in screen pixels, which are the world units of a canvas.
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 screenPoint);

    /// The local rectangle has changed.
    Signal<> onRectChanged;

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    Rect ParentRect();
    /// Brings this rectangle, and all below it that a change affects, in line with the parent's.
    void Resolve();
    void ResolveWithin(const Rect& parent);
    void TakeRect(const Rect& rect);
    void Move(Vec2 localPosition);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
    Vec2 anchoredPosition_{0};
    Vec2 drivenPosition_{0};  // The local position last written; any other was set from outside.
    Rect rect_;
    Ref<RectTransform> parent_;
};

/// The bounds on the screen of a rectangle in the space of an object on a canvas.
Rect ScreenBounds(const SceneObject& object, const Rect& local);

}  // namespace hm
