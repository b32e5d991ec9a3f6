/*
 * Runs a sprite's flight in three phases, each driven by a factor that rises from 0 to 1.
 * StartAnim draws the random speed, points and tilt, and enables the component. The first two
 * phases move only a target point, which Update makes the object chase. Init belongs before
 * StartAnim, which sets to zero the scale that Init reads.
 */
#include "gameplay/effects/sprite_particle_anim.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

constexpr float popScale = 1.5f;
constexpr float maxTiltDegrees = 20;
constexpr float chaseRate = 10;

}  // namespace

void SpriteParticleAnim::Init() {
    restScale_ = Object().LocalScale();
    SetEnabled(false);
}

void SpriteParticleAnim::SetSprite(int type) {
    // An index without a child, such as -1, hides them all.
    for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i)->SetActive(i == type);
}

void SpriteParticleAnim::StartAnim(const Vec3& start, const Vec3& end, float randomPositionRangeFactor) {
    // With the default fields, the speed lies between 1.4 and 2.6.
    currentSpeed_ = speed + Random::Range(-randomRangeSpeedFactor, randomRangeSpeedFactor);
    Object().SetActive(true);

    const int k = randomRangePositionFactor;
    const auto reach = static_cast<float>(k);
    const Vec3 pop{Random::Range(-k, k), Random::Range(-k, k), 0};
    // With a reach of 1 and an argument of 10, the end strays up to 5 along x and 2.5 along y.
    const Vec3 miss{Random::Range(-reach / 2, reach / 2), Random::Range(-reach / 4, reach / 4), 0};
    start_ = targetPos_ = start;
    popPoint_ = start + pop * randomPositionRangeFactor;
    end_ = end + miss * randomPositionRangeFactor;

    Object().SetLocalScale(Vec3(0));
    Object().SetPosition(start);
    Object().SetRotation(noRotation);
    factor_ = 0;
    myRandomRot_ = FromEuler({0, 0, Random::Range(-maxTiltDegrees, maxTiltDegrees)});
    animPhaze_ = Phaze::scaleUp;
    SetEnabled(true);
}

void SpriteParticleAnim::Hide() {
    Object().SetActive(false);
    // Disabled as well, so that activating the object alone does not resume the old flight.
    SetEnabled(false);
}

void SpriteParticleAnim::Update() {
    const float step = Time::UnscaledDelta() * currentSpeed_;
    switch (animPhaze_) {
        case Phaze::scaleUp: ScaleUp(step); break;
        case Phaze::move: Travel(step); break;
        case Phaze::scaleDown: ScaleDown(step); break;
    }
    Object().SetPosition(Lerp(Object().Position(), targetPos_, Time::UnscaledDelta() * chaseRate));
}

void SpriteParticleAnim::ScaleUp(float step) {
    factor_ += step;
    targetPos_ = Lerp(start_, popPoint_, factor_);
    Object().SetLocalScale(Lerp(Vec3(0), restScale_ * popScale, factor_));
    Object().SetRotation(Slerp(Object().Rotation(), myRandomRot_, factor_));
    if (factor_ < 1) return;
    factor_ = 0;
    Object().SetLocalScale(restScale_);
    animPhaze_ = Phaze::move;
}

void SpriteParticleAnim::Travel(float step) {
    // With a step of 0.1 the factor goes 0, 0.15, 0.285, so the flight starts fast and slows down.
    factor_ = Lerp(factor_, 1.5f, step);  // Aims beyond 1 so that it does arrive.
    targetPos_ = Lerp(popPoint_, end_, factor_);
    if (factor_ < 1) return;
    factor_ = 0;
    // Makes the shrinking twice as quick; StartAnim draws a new speed, so the doubling does not
    // pile up.
    currentSpeed_ *= 2;
    animPhaze_ = Phaze::scaleDown;
}

void SpriteParticleAnim::ScaleDown(float step) {
    factor_ += step;
    Object().SetLocalScale(Lerp(restScale_ * popScale, Vec3(0), factor_));
    Object().SetRotation(Slerp(myRandomRot_, noRotation, factor_));
    if (factor_ >= 1) Hide();
}

}  // namespace hm
