/*
 * Steers an object to an end point that is fixed when StartMove runs, so a target that moves later
 * is not followed. Each Update turns the object, moves it along the direction it had before the
 * turn, and adjusts its speed and particle size. The flight finishes when the distance left is
 * shorter than one frame's travel.
 */
#include "gameplay/effects/track_mover.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/pools/object_pool.h"

namespace hm {
namespace {

constexpr float minSize = 0.01f;
constexpr float negligibleTurnSeconds = 0.01f;
constexpr float trailDelaySeconds = 0.05f;

}  // namespace

void TrackMover::Awake() {
    renderer_ = Object().Get<ParticleSystem>();
    if (Object().ChildCount() > 0) trail_ = Object().Child(0)->Get<TrailRenderer>();
    // Remembered because Finish sets the trail's time to 0 before the object is pooled, and
    // ShowTrail must restore it.
    if (trail_) trailTime_ = trail_->time;
}

void TrackMover::StartMove(const Ref<SceneObject>& target, EndType /*type*/) {
    currentVelocity_ = moveVelocity;
    isStart_ = true;
    if (endType == EndType::Scene_TF) {
        // A scene flight needs a target; it ends two units above the target's local position.
        endPos_ = target->LocalPosition() + Vec3(0, 2, 0);
    } else if (target) {
        if (trail_) StartCoroutine(ShowTrail());
        endPos_ = PointOverInterface(*target);
    } else {
        // Without a target there is no end point to measure, so the flight ends at once.
        Finish();
        return;
    }

    const Vec3 way = endPos_ - startTransform->Position();
    lastDistance_ = glm::length(way);
    // Two thirds of the whole way: on a flight of 9 units, the object speeds up once fewer than 6
    // are left.
    changePointSizeDis_ = lastDistance_ / 3 * 2;
    startAngle_ = AngleBetween(startTransform->Forward(), way);
}

Vec3 TrackMover::PointOverInterface(const SceneObject& target) const {
    // The camera that shows the interface is looked up under the topmost parent.
    Ref<const SceneObject> root = target;
    while (root->Parent()) root = root->Parent();
    const Ref<SceneObject> holder = root->Find("Camera");
    const Ref<Camera> showing = holder ? holder->GetInChildren<Camera>() : nullptr;
    // A canvas without a camera of its own stands in screen pixels already.
    const Vec3 screen = showing ? showing->WorldToScreenPoint(target.Position()) : target.Position();
    return mCamera->ScreenToWorldPoint(Vec3(Vec2(screen), 0) + screenDelta);
}

// The trail waits so that it does not draw the leap from where the pool kept the object.
Task TrackMover::ShowTrail() {
    co_await WaitSeconds{trailDelaySeconds};
    SetTrail(0, trailTime_);
}

void TrackMover::SetTrail(int layer, float seconds) {
    if (!trail_) return;
    trail_->time = seconds;
    trail_->Object().layer = layer;
    for (const auto& child : trail_->Object().Children()) child->layer = layer;
}

void TrackMover::SetParticleSize(float size) {
    if (renderer_) renderer_->minParticleSize = size;
}

void TrackMover::Update() {
    if (!isStart_) return;
    SceneObject& flyer = *startTransform;
    const float dt = Time::Delta();

    const Vec3 direction = flyer.Forward();
    const Vec3 to = Normalized(endPos_ - flyer.Position());
    const float angle = AngleBetween(direction, to);
    const float rotateTime = angle / rotateVelocity;
    const bool turning = rotateTime > negligibleTurnSeconds;
    // A turn of 90 degrees at 360 a second takes 0.25 s, so a frame of 0.025 s makes a tenth of
    // it. Turns of 0.01 s or less are made at once, which also avoids dividing by a zero angle.
    const Quat turn = Slerp(noRotation, FromToRotation(direction, to), turning ? dt / rotateTime : 1);
    flyer.SetRotation(LookRotation(turn * direction));
    flyer.SetPosition(flyer.Position() + direction * currentVelocity_ * dt);

    const float nearness = InverseLerp(changePointSizeDis_, 0, lastDistance_);
    if (nearness > 0) currentVelocity_ = std::min(maxVelocity, currentVelocity_ + acceleration * dt);
    // Particles grow as the object comes round to its target, then shrink as it closes in.
    SetParticleSize(turning ? Lerp(minSize, maxSize, InverseLerp(startAngle_, 0, angle))
                            : Lerp(maxSize, minSize, nearness));

    const float distance = glm::distance(flyer.Position(), endPos_);
    // A growing distance means that it is flying away from the end point; braking tightens its
    // curve.
    if (distance > lastDistance_) currentVelocity_ = std::max(minVelocity, currentVelocity_ - acceleration * dt);
    lastDistance_ = distance;
    if (distance < currentVelocity_ * dt) Finish();
}

void TrackMover::Finish() {
    isStart_ = false;
    SetTrail(hiddenLayer, 0);
    ObjectPool::Recycle(Object());
    if (destroyEvent) destroyEvent();
}

}  // namespace hm
