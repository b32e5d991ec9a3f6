/*
 * Keeps one curve in the space that `space_` names, and passes points through `Convert` on their
 * way in and out so that callers may work in either space.
 */
#include "engine/spline/spline_container.h"

#include "engine/scene/scene_object.h"

namespace hm {

void SplineContainer::SetSpace(Space space) {
    if (space == space_) return;
    // The points are converted while `space_` still names the old space; with the new one already
    // set, `Points` would return them unchanged.
    spline_ = Spline(Points(space));
    space_ = space;
}

SplinePoint SplineContainer::Point(int index, Space space) const {
    // A negative index turns into a huge unsigned one, so `at` throws for it as well, as when
    // `LastPoint` asks an empty spline for -1.
    return Convert(spline_.Points().at(index), space_, space);
}

std::vector<SplinePoint> SplineContainer::Points(Space space) const {
    std::vector<SplinePoint> points = spline_.Points();
    for (SplinePoint& point : points) point = Convert(point, space_, space);
    return points;
}

void SplineContainer::SetPoints(std::vector<SplinePoint> points, Space space) {
    for (SplinePoint& point : points) point = Convert(point, space, space_);
    spline_ = Spline(std::move(points));
}

SplineSample SplineContainer::Evaluate(double percent, Space space) const {
    SplineSample sample = spline_.Evaluate(percent);
    if (space == space_) return sample;
    const Quat turn = Object().Rotation();
    sample.position = Convert({sample.position}, space_, space).position;
    sample.rotation = (space == Space::World ? turn : glm::inverse(turn)) * sample.rotation;
    return sample;
}

SplinePoint SplineContainer::Convert(const SplinePoint& point, Space from, Space to) const {
    if (from == to) return point;
    if (to == Space::World) return {Object().TransformPoint(point.position), Object().Rotation() * point.up};
    return {Object().InverseTransformPoint(point.position), glm::inverse(Object().Rotation()) * point.up};
}

}  // namespace hm
