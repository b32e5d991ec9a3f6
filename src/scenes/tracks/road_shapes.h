#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/spline/spline.h"

namespace hm {

/// The course of a road piece. Every piece runs along +x from its origin, and ends as it began: level, straight and
/// on the x axis. So a road of any pieces never turns back on itself, and keeps to the corridor in the scenery.
struct RoadShape {
    /// A smooth swell, out and back, across a part of the piece.
    struct Swell {
        float height = 0;
        float from = 0;  ///< Shares of the piece's length.
        float to = 1;
    };

    std::vector<SplinePoint> Points() const;

    const char* name;
    float length;
    std::vector<Swell> bends;  ///< To the left.
    std::vector<Swell> hills;
};

std::span<const RoadShape> RoadShapes();
/// Throws when there is none of that name.
const RoadShape& RoadShapeNamed(std::string_view name);

}  // namespace hm
