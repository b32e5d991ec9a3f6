#pragma once

#include "engine/math/vector.h"

namespace hm::MathParabola {

/// The point at `t` of an arc that rises `height` above the middle of the line from `start` to `end`; for `Vec2` and
/// `Vec3`. Outside 0..1 it stays at the end of the line, and keeps falling.
template <class Point>
Point Parabola(const Point& start, const Point& end, float height, float t) {
    Point point = Lerp(start, end, t);
    point.y += 4 * height * t * (1 - t);
    return point;
}

}  // namespace hm::MathParabola
