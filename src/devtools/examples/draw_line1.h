#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace hm {

/// Lays the spline on its object as a helix around the forward axis.
class DrawLine1 final : public Component {
public:
    /// Five points, which advance from the start time's depth and each turn on by the difference of the angles.
    struct Segment {
        float StartTime = 10;
        float EndTime = 10;
        float StartAngle = 10;  ///< Degrees from straight up.
        float EndAngle = 45;
    };

    std::vector<Segment> Segments;
    float radius = 2;
    float Speed = 15;
    std::vector<Vec3> positions;

    void Refresh();
};

}  // namespace hm
