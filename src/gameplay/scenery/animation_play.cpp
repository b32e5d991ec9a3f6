/*
 * Each way of starting the clip ends in PlayFromTime, which shows a hidden object, plays from the
 * given second and samples the pose at once.
 */
#include "gameplay/scenery/animation_play.h"

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/animator.h"

namespace hm {
namespace {

constexpr char clipName[] = "Anim";

}  // namespace

Animator& AnimationPlay::Anim() const {
    return *Object().Get<Animator>();
}

void AnimationPlay::Start() {
    // At 1 the animator keeps whatever speed it already had.
    if (animationSpeed != 1) Anim().speed = animationSpeed;
    // Hiding must come before the automatic play, which shows the object again.
    if (disableGameobjectAtStart) Object().SetActive(false);
    if (playAutomatically) Play();
}

void AnimationPlay::Play() {
    PlayFromTime(randomizeStart ? Random::Range(0.0f, Anim().clips.at(clipName).seconds) : 0);
}

void AnimationPlay::SetCursorToTime(float time) {
    PlayFromTime(time);
    // The pose has already been sampled, so it is on the meshes before the clip stops.
    Anim().Stop();
}

void AnimationPlay::PlayFromTime(float time) {
    if (disableGameobjectAtStart) Object().SetActive(true);
    Anim().Play(clipName, time);
    Anim().Sample();
}

}  // namespace hm
