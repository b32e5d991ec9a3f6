/*
 * Multiplies alphas down the branch, so 0.5 inside 0.5 gives 0.25; a group below cannot block the
 * pointer again.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/ui/canvas/branch.h"

namespace hm {

void CanvasGroup::AffectBranch(Branch& branch) {
    branch.tint.a *= Clamp01(alpha);
    branch.blocksRaycasts = branch.blocksRaycasts && blocksRaycasts;
}

}  // namespace hm
