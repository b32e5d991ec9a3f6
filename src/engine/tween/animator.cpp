/*
 * Moves the current clip forward once in each tween phase and poses the object; Play only sets the
 * name and the time, so the new pose shows at the next Advance or Sample.
 */
#include "engine/tween/animator.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/math/vector.h"

namespace hm {

void Animator::Awake() {
    if (playing_.empty()) Play(restingClip);
    App().At(Phase::Tweens).Connect(this, &Animator::Advance);
}

void Animator::Play(const std::string& name, float fromSeconds) {
    if (!clips.contains(name)) return;
    playing_ = name;
    seconds_ = fromSeconds;
}

void Animator::Sample() {
    if (playing_.empty()) return;
    const AnimationClip& clip = clips.at(playing_);
    // A clip without length goes straight to its end pose.
    if (clip.pose) clip.pose(Object(), clip.seconds > 0 ? Clamp01(seconds_ / clip.seconds) : 1);
}

void Animator::Advance() {
    if (!IsLive() || playing_.empty()) return;
    const AnimationClip& clip = clips.at(playing_);
    seconds_ += speed * (realTime ? Time::UnscaledDelta() : Time::Delta());
    // Keeping the remainder holds the rhythm: 2.3 seconds into a clip of 2 go on from 0.3.
    if (clip.loops && clip.seconds > 0) seconds_ = std::fmod(seconds_, clip.seconds);
    Sample();
    if (clip.loops || seconds_ < clip.seconds) return;

    // The name is cleared first, so a resting clip that does not loop stops in its last pose and
    // is not started again.
    if (std::exchange(playing_, {}) != restingClip) Play(restingClip);
}

}  // namespace hm
