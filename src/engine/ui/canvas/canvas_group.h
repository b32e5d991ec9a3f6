#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace hm {

/// An opacity group: fades its object and all below it together. A faded-out branch still takes the pointer.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;    ///< False disables the controls in the branch.
    bool blocksRaycasts = true;  ///< False lets the pointer through the branch.

    void AffectBranch(Branch& branch) override;
};

}  // namespace hm
