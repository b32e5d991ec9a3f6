/*
 * Looks up the object's rectangle on first use, adding one if needed, and keeps the reference.
 */
#include "engine/ui/canvas/ui_component.h"

namespace hm {

RectTransform& UiComponent::Box() const {
    if (!box_) box_ = RectTransform::Of(Object());
    return *box_;
}

}  // namespace hm
