#pragma once

#include "engine/ui/scrolling/scroll_rect.h"

namespace hm {

/// Relays one drag between two scroll views: the parent reaches its bottom before the child moves, and the child its
/// top before the parent moves back.
class ScrollerSwitcher final : public Component, public IDragHandler {
public:
    Ref<ScrollRect> parent;
    Ref<ScrollRect> child;

    void OnBeginDrag(const PointerEventData& event) override { Scroller().OnBeginDrag(event); }
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override { Scroller().OnEndDrag(event); }

private:
    ScrollRect& Scroller() const { return childScrolls_ ? *child : *parent; }
    /// Ends the drag of the present view, leaves it at `pin` if one is given, and begins a drag of the other.
    void HandOver(const PointerEventData& event, std::optional<float> pin = {});

    bool childScrolls_ = false;
};

}  // namespace hm
