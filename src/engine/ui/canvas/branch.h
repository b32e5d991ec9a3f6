#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace hm {

class Canvas;
class Graphic;

/// What an object on a canvas inherits from the components on and above it.
struct Branch {
    Rect clip;  ///< On the screen.
    Color tint;
    bool blocksRaycasts = true;
    // A change of look that the pointer does not feel: a screen point p is drawn at p * zoom + shift.
    float zoom = 1;
    Vec2 shift{0};
};

/// A live graphic with all that it inherits.
struct BranchGraphic {
    Graphic* graphic;
    Branch branch;

    /// The part of the screen that it may show in; empty when it is masked, off the screen or faded out.
    Rect VisibleBounds() const;
    /// Whether it takes the pointer at that point.
    bool Takes(Vec2 screenPoint) const;
};

/// Appends, in drawing order, the graphics of a canvas that sorts itself, without those of such canvases inside it.
/// They hold until the tree changes.
void CollectGraphics(Canvas& canvas, std::vector<BranchGraphic>& graphics);

}  // namespace hm
