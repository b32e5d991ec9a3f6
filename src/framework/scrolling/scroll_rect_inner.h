#pragma once

#include "engine/ui/scrolling/scroll_rect.h"

namespace hm {

/// A scroll view inside another, which hands a drag to the views around it when it is their turn to move.
class ScrollRectInner final : public ScrollRect {
public:
    /// The nearest scroll view above this one; empty when there is none.
    Ref<ScrollRect> ParentScroll();

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    using DragEvent = void (IDragHandler::*)(const PointerEventData&);

    bool CheckRouteToParent(const PointerEventData& event);
    void DoForParents(DragEvent handler, const PointerEventData& event);

    Ref<ScrollRect> parentScroll_;
    bool routeToParent_ = false;
};

}  // namespace hm
