#include "framework/scrolling/scroller_switcher.h"

namespace hm {

void ScrollerSwitcher::OnDrag(const PointerEventData& event) {
    Scroller().OnDrag(event);
    if (event.delta.y < 0) {
        const bool childAtTop = child->VerticalNormalizedPosition() >= 1;
        if (childScrolls_ && childAtTop) return HandOver(event, 1);
        if (!childScrolls_ && !childAtTop) return HandOver(event);
    } else {
        const bool parentAtBottom = parent->VerticalNormalizedPosition() <= 0;
        if (!childScrolls_ && parentAtBottom) return HandOver(event, 0);
        if (childScrolls_ && !parentAtBottom) return HandOver(event);
    }
}

void ScrollerSwitcher::HandOver(const PointerEventData& event, std::optional<float> pin) {
    Scroller().OnEndDrag(event);
    Scroller().StopMovement();
    if (pin) Scroller().SetVerticalNormalizedPosition(*pin);
    childScrolls_ = !childScrolls_;
    Scroller().OnBeginDrag(event);
}

}  // namespace hm
