#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace hm {

struct Branch;

/// Base of the interface's components: it gives its object a rectangle.
class UiComponent : public Component {
public:
    /// The rectangle of this component's object.
    RectTransform& Box() const;

    /// While live: changes how this object and all below it are drawn and hit.
    virtual void AffectBranch(Branch& /*branch*/) {}

private:
    mutable Ref<RectTransform> box_;
};

}  // namespace hm
