#pragma once

#include "engine/math/vector.h"

namespace hm {

/// Where a widget stands in its parent. Distances from an edge are measured inwards; offsets from a centre line are
/// positive to the right and upwards.
struct At {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{0};

    static At Centre(Vec2 size, Vec2 offset = Vec2(0)) { return Point({0.5f, 0.5f}, offset, size); }
    static At Top(float top, Vec2 size, float x = 0) { return Point({0.5f, 1}, {x, -top}, size); }
    static At Bottom(float bottom, Vec2 size, float x = 0) { return Point({0.5f, 0}, {x, bottom}, size); }
    static At Left(float left, Vec2 size, float y = 0) { return Point({0, 0.5f}, {left, y}, size); }
    static At Right(float right, Vec2 size, float y = 0) { return Point({1, 0.5f}, {-right, y}, size); }
    static At TopLeft(Vec2 inset, Vec2 size) { return Point({0, 1}, {inset.x, -inset.y}, size); }
    static At TopRight(Vec2 inset, Vec2 size) { return Point({1, 1}, -inset, size); }
    static At BottomLeft(Vec2 inset, Vec2 size) { return Point({0, 0}, inset, size); }
    static At BottomRight(Vec2 inset, Vec2 size) { return Point({1, 0}, {-inset.x, inset.y}, size); }

    /// The whole parent, less these margins.
    static At Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static At Fill(float left, float top, float right, float bottom) {
        return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(left - right, bottom - top) / 2.0f,
                -Vec2(left + right, top + bottom)};
    }

    // Strips as wide as the parent, less `side` at each end.
    static At TopBand(float top, float height, float side = 0) { return Band(1, -top, height, side); }
    static At MiddleBand(float y, float height, float side = 0) { return Band(0.5f, y, height, side); }
    static At BottomBand(float bottom, float height, float side = 0) { return Band(0, bottom, height, side); }

    /// Anchored and pivoted at one point of the parent, given in fractions from its bottom left.
    static At Point(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }

    /// The same rectangle with its pivot in the middle, for a widget that turns or changes its scale.
    At AboutCentre() const {
        return {anchorMin, anchorMax, Vec2(0.5f), position + (0.5f - pivot) * sizeDelta, sizeDelta};
    }

private:
    static At Band(float anchorY, float y, float height, float side) {
        return {{0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, y}, {-2 * side, height}};
    }
};

}  // namespace hm
