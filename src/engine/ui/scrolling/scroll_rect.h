#pragma once

#include "engine/ui/canvas/ui_component.h"
#include "engine/ui/events/event_handlers.h"

namespace hm {

/// A view onto a larger content that follows the drag and the wheel, coasts, and springs back from beyond its ends, all
/// in real time. Give its object a `Graphic` so that the gaps can be dragged, and a `RectMask`.
class ScrollRect : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    /// Its parent, this object or one below it, is the viewport. While smaller than that it rests at the top left.
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;  ///< False stops dead at the ends.
    bool inertia = true;
    /// The content has moved; the argument is the normalised position.
    Signal<Vec2> onValueChanged;

    /// 1 at the top and 0 at the bottom; beyond these while stretched.
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    /// x is 0 at the left.
    Vec2 NormalizedPosition() const;

    /// How far the view is from the content's left and top edges, and how far it can go.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// Also stops the movement.
    void SetOffset(Vec2 offset);
    void StopMovement();
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform& Viewport() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void MoveTo(Vec2 offset);
    float Coast(int axis, float offset, float maxOffset, float seconds);

    Vec2 velocity_{0};
    Vec2 wheelDistance_{0};  // Still to be travelled.
    Vec2 lastOffset_{0};
    bool dragging_ = false;
};

}  // namespace hm
