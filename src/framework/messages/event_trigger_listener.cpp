#include "framework/messages/event_trigger_listener.h"

namespace hm {

void EventTriggerListener::OnScroll(const PointerEventData& event) {
    if (onScroll) return Raise(onScroll, event);

    // A list must still follow the wheel while the pointer rests on one of its buttons.
    const auto parent = Object().Parent();
    if (const auto above = parent ? parent->GetInParent<IScrollHandler>() : nullptr) above->OnScroll(event);
}

}  // namespace hm
