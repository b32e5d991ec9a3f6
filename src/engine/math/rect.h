/*
 * Describes a rectangle by its lowest and highest corners and keeps them as given, so an inverted
 * one counts as empty.
 */
#pragma once

#include "engine/math/vector.h"

namespace hm {

/// An axis-aligned rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        // The upper edges are outside, so rectangles side by side share no point.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that do not meet give an inverted result: x 0..2 with 5..8 gives 5..2, which
    // IsEmpty reports.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace hm
