#pragma once

#include "engine/scene/component.h"
#include "engine/spline/spline.h"

namespace hm {

enum class Space { World, Local };

/// A spline in a scene. Its object is taken to be unscaled, so that lengths are the same in either space.
class SplineContainer : public Component {
public:
    /// In `Local` space the curve moves with its object; in `World` space it stays where it is.
    Space GetSpace() const { return space_; }
    /// The curve keeps its place in the world.
    void SetSpace(Space space);

    int PointCount() const { return static_cast<int>(spline_.Points().size()); }
    /// Throws when there is no such point.
    SplinePoint Point(int index, Space space = Space::World) const;
    SplinePoint LastPoint(Space space = Space::World) const { return Point(PointCount() - 1, space); }
    std::vector<SplinePoint> Points(Space space = Space::World) const;
    /// Rebuilds the curve at once.
    void SetPoints(std::vector<SplinePoint> points, Space space = Space::World);

    double Length() const { return spline_.Length(); }
    /// See `Spline::Travel`.
    double Travel(double start, double distance) const { return spline_.Travel(start, distance); }
    SplineSample Evaluate(double percent, Space space = Space::World) const;

private:
    SplinePoint Convert(const SplinePoint& point, Space from, Space to) const;

    Spline spline_;
    Space space_ = Space::Local;
};

}  // namespace hm
