#include "framework/scrolling/scroll_rect_inner.h"

namespace hm {

Ref<ScrollRect> ScrollRectInner::ParentScroll() {
    if (!parentScroll_ && Object().Parent()) parentScroll_ = Object().Parent()->GetInParent<ScrollRect>();
    return parentScroll_;
}

bool ScrollRectInner::CheckRouteToParent(const PointerEventData& event) {
    const Ref<ScrollRect> parent = ParentScroll();
    if (!parent) return routeToParent_;

    routeToParent_ = true;
    if (event.delta.y < 0 && VerticalNormalizedPosition() >= 0.9999f) {
        SetVerticalNormalizedPosition(1);
    } else if (event.delta.y > 0 && parent->VerticalNormalizedPosition() >= 0.001f) {
        parent->SetVerticalNormalizedPosition(0);
    } else {
        routeToParent_ = false;
    }
    return routeToParent_;
}

void ScrollRectInner::DoForParents(DragEvent handler, const PointerEventData& event) {
    for (auto ancestor = Object().Parent(); ancestor; ancestor = ancestor->Parent()) {
        for (const auto& receiver : ancestor->GetAll<IDragHandler>()) ((*receiver).*handler)(event);
    }
}

void ScrollRectInner::OnInitializePotentialDrag(const PointerEventData& event) {
    DoForParents(&IDragHandler::OnInitializePotentialDrag, event);
    ScrollRect::OnInitializePotentialDrag(event);
}

void ScrollRectInner::OnBeginDrag(const PointerEventData& event) {
    CheckRouteToParent(event) ? DoForParents(&IDragHandler::OnBeginDrag, event) : ScrollRect::OnBeginDrag(event);
}

void ScrollRectInner::OnDrag(const PointerEventData& event) {
    CheckRouteToParent(event) ? DoForParents(&IDragHandler::OnDrag, event) : ScrollRect::OnDrag(event);
}

// The route may have changed on the way, so whichever side began the drag must hear its end.
void ScrollRectInner::OnEndDrag(const PointerEventData& event) {
    const bool parentIsDragging = ParentScroll() && ParentScroll()->IsDragging();
    if (routeToParent_ || parentIsDragging) DoForParents(&IDragHandler::OnEndDrag, event);
    if (!routeToParent_ || IsDragging()) ScrollRect::OnEndDrag(event);
    routeToParent_ = false;
}

}  // namespace hm
