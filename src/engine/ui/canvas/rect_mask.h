#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace hm {

/// Cuts its object and all below it to its rectangle, for the eye and for the pointer.
class RectMask final : public UiComponent {
public:
    void AffectBranch(Branch& branch) override;
};

}  // namespace hm
