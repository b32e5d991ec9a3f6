#pragma once

#include "engine/spline/spline_follower.h"

namespace hm {

/// The follower that carries the car along one road at a time.
///
/// When it runs off the end of its road and nobody listens to `onEndReached`, it stops the run, unless that run still
/// has its finish (and so perhaps a jump) to come: then it waits at the end.
class RoadFollower final : public SplineFollower {
public:
    /// Where the next restart puts the follower. Travel never passes an end, so a move leaves nothing over.
    float excessLength = 0;

    /// Raises `onEndReached` with 0, then goes back to the start. Like the next, it moves the object only with the
    /// next step.
    void ResetPercent();
    /// Goes back to `excessLength` units from the start, and clears that.
    void ResetOnlyPercent();

    /// Sets `startPosition` by distance.
    void Tw_OnSetDistance(float distance);
    /// Does not move the object.
    void Tw_SetPercent(float percent) { sample_.percent = percent; }
    const SplineSample& testGetResult() const { return sample_; }
    double testDoTravel(double start, float distance, float& moved) const;

private:
    void ReachEnd(double startPercent) override;
};

}  // namespace hm
