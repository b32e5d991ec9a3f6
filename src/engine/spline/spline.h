#pragma once

#include <vector>

#include "engine/math/rotation.h"

namespace hm {

/// A control point: the curve passes through it, leaning so that `up` is above.
struct SplinePoint {
    Vec3 position{0};
    Vec3 up = worldUp;
};

/// A place on a spline.
struct SplineSample {
    Vec3 position{0};
    Quat rotation = noRotation;  ///< Its z axis runs along the spline.
    double percent = 0;
};

/// A smooth curve through control points. Tangents follow from the neighbouring points, so points may be moved or
/// joined into longer curves without kinks or loops, however uneven their spacing.
///
/// A *percent* is a share of the length, from 0 to 1.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<SplinePoint> points);

    const std::vector<SplinePoint>& Points() const { return points_; }
    double Length() const { return distances_.empty() ? 0 : distances_.back(); }

    SplineSample Evaluate(double percent) const;
    /// The percent reached after `distance` units (backwards when negative) from `start`; it never passes an end.
    double Travel(double start, double distance) const;

private:
    /// One stretch between two points, as a cubic in t from 0 to 1, relative to its first point.
    struct Segment {
        Vec3 a, b, c;

        Vec3 Offset(float t) const { return ((a * t + b) * t + c) * t; }
        Vec3 Velocity(float t) const { return (a * (3 * t) + b * 2.0f) * t + c; }
    };

    Vec3 DirectionAt(std::size_t point) const;

    std::vector<SplinePoint> points_;
    std::vector<Segment> segments_;
    std::vector<double> distances_;  // From the start, at a fixed number of steps in each segment.
};

}  // namespace hm
