/*
 * Narrows the branch's clip to its own screen bounds; nested masks intersect.
 */
#include "engine/ui/canvas/rect_mask.h"

#include "engine/ui/canvas/branch.h"

namespace hm {

void RectMask::AffectBranch(Branch& branch) {
    branch.clip = branch.clip.Intersection(Box().ScreenRect());
}

}  // namespace hm
