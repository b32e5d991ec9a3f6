/*
 * Ties simple objects to others: one copies a follower's speed once at Start and then eases
 * sideways, the other carries a child along.
 */
#include "gameplay/cameras/small_followers.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/spline/spline_follower.h"
#include "gameplay/player/developer_keys.h"

namespace hm {

void CameraFlow::Awake() {
    sf_ = FindObject("move")->Get<SplineFollower>();
}

void CameraFlow::Start() {
    Object().Parent()->Get<SplineFollower>()->followSpeed = sf_->followSpeed;
}

void CameraFlow::LateUpdate() {
    Vec3 position = Object().LocalPosition();
    // The step is a share of the remaining gap: with t at 1 and a frame of 0.02 s, x covers 2% of
    // it.
    position.x = Lerp(position.x, target->offset.x, t * Time::Delta());
    if (DeveloperKeys::On() && Global<Input>().KeyWentDown(Key{'U'})) position.y += 1;
    Object().SetLocalPosition(position);
}

void CameraFollow::Start() {
    waveform_ = Object().Find("Waveform_Bass");
}

void CameraFollow::Update() {
    waveform_->SetPosition(Object().Position());
}

}  // namespace hm
