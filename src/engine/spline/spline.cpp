/*
 * Lays a smooth curve through the points and samples it by share of its length. The constructor
 * makes one cubic segment for each pair of neighbours and adds up lengths in distances_. Evaluate
 * searches that table to turn a distance into a segment and a parameter, so even steps in percent
 * give nearly even speed.
 */
#include "engine/spline/spline.h"

namespace hm {
namespace {

// The constructor and Evaluate must agree on this number, since the segment is found by dividing
// the step by it.
constexpr int stepsPerSegment = 8;

}  // namespace

Spline::Spline(std::vector<SplinePoint> points) : points_(std::move(points)) {
    if (points_.size() < 2) return;
    distances_.push_back(0);
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        // Tangents as long as the chord keep a short segment between long ones from overshooting.
        const Vec3 chord = points_[i + 1].position - points_[i].position;
        const Vec3 leaving = DirectionAt(i) * glm::length(chord);
        const Vec3 arriving = DirectionAt(i + 1) * glm::length(chord);
        // The three coefficients add up to the chord, so the segment ends exactly on the next
        // point.
        const Segment& segment = segments_.emplace_back(
            Segment{leaving + arriving - chord * 2.0f, chord * 3.0f - leaving * 2.0f - arriving, leaving});

        for (int step = 0; step < stepsPerSegment; ++step) {
            const float middle = (step + 0.5f) / stepsPerSegment;
            // Speed at the middle of the step times its duration of 1/8 approximates its length.
            distances_.push_back(distances_.back() + glm::length(segment.Velocity(middle)) / stepsPerSegment);
        }
    }
}

Vec3 Spline::DirectionAt(std::size_t point) const {
    const Vec3& here = points_[point].position;
    const Vec3 before = point > 0 ? Normalized(here - points_[point - 1].position) : Vec3(0);
    const Vec3 after = point + 1 < points_.size() ? Normalized(points_[point + 1].position - here) : Vec3(0);
    // Both sides count equally, however far the neighbours are; an end point has just one side.
    return Normalized(before + after);
}

SplineSample Spline::Evaluate(double percent) const {
    percent = std::clamp(percent, 0.0, 1.0);
    if (segments_.empty()) return {points_.empty() ? Vec3(0) : points_.front().position, noRotation, percent};

    const double distance = percent * Length();
    // Leaving out the last entry keeps the result inside the table at 100 percent. With three
    // points there are 17 entries, so the step is 15, the segment 1 and t = (7 + 1) / 8 = 1.
    const auto stepEnd = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto step = static_cast<std::size_t>(stepEnd - distances_.begin() - 1);
    const double stepLength = *stepEnd - distances_[step];
    // Points that coincide give steps of no length, which must not be divided by.
    const double inStep = stepLength > 0 ? (distance - distances_[step]) / stepLength : 0;

    const std::size_t i = step / stepsPerSegment;
    const auto t = static_cast<float>((static_cast<double>(step % stepsPerSegment) + inStep) / stepsPerSegment);
    const Vec3 up = Lerp(points_[i].up, points_[i + 1].up, t);
    return {points_[i].position + segments_[i].Offset(t), LookRotation(segments_[i].Velocity(t), up), percent};
}

double Spline::Travel(double start, double distance) const {
    // From 0.25, travelling 5 along a length of 20 gives 0.5. A negative distance goes back, and
    // both ends stop the movement.
    return std::clamp(Length() > 0 ? start + distance / Length() : start, 0.0, 1.0);
}

}  // namespace hm
