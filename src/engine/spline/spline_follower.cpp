/*
 * Turns each kind of movement into a percent on the spline and hands it to `SetPercent`, which
 * places the object and keeps the sample from which the next `Move` starts.
 */
#include "engine/spline/spline_follower.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace hm {

void SplineFollower::Start() {
    if (startPosition > 0) SetPercent(startPosition);
}

void SplineFollower::LateUpdate() {
    if (follow) Move(followSpeed * Time::Delta());
}

void SplineFollower::SetPercent(double percent) {
    if (!spline) return;
    sample_ = spline->Evaluate(percent);
    Object().SetPosition(sample_.position + sample_.rotation * Vec3(offset, 0));
    Object().SetRotation(sample_.rotation);
}

void SplineFollower::SetDistance(double distance) {
    if (spline) SetPercent(spline->Travel(0, distance));
}

void SplineFollower::Move(double distance) {
    if (!spline) return;
    const double start = Percent();
    SetPercent(spline->Travel(start, distance));
    // An object already resting at the end does not raise this again.
    if (start < 1 && Percent() >= 1) ReachEnd(start);
}

}  // namespace hm
