#pragma once

#include "engine/ui/controls/selectable.h"

namespace hm {

/// A control that reports a tap.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEventData& /*event*/) override {
        if (IsInteractable()) onClick.Emit();
    }
};

}  // namespace hm
