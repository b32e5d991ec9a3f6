#pragma once

#include "engine/core/signal.h"
#include "engine/spline/spline_container.h"

namespace hm {

/// Carries its object along a spline at an even speed, in the frame's late step, and stops at the end.
class SplineFollower : public Component {
public:
    Ref<SplineContainer> spline;
    float followSpeed = 1;  ///< Units a second.
    bool follow = true;
    double startPosition = 0;  ///< The percent at which it starts.
    Vec2 offset{0};            ///< To the right of the spline and above it.

    /// Raised by the move that arrives at the end, with the percent at which that move began.
    Signal<double> onEndReached;

    double Percent() const { return sample_.percent; }
    /// Also places the object.
    void SetPercent(double percent);
    void SetDistance(double distance);
    void Move(double distance);

    void Start() override;
    void LateUpdate() override;

protected:
    /// Called once the object has been placed at the end.
    virtual void ReachEnd(double startPercent) { onEndReached.Emit(startPercent); }

    SplineSample sample_;
};

}  // namespace hm
