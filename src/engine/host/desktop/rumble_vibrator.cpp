/*
 * Makes controllers rumble, once or in a pattern. VibratePattern only stores the steps;
 * FollowPattern, called in the input phase, plays each when its time comes. A new Vibrate or
 * Cancel clears the pattern.
 */
#include "engine/host/desktop/rumble_vibrator.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace hm {

RumbleVibrator::RumbleVibrator() : available_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
    App().At(Phase::Input).Connect(this, &RumbleVibrator::FollowPattern);
}

RumbleVibrator::~RumbleVibrator() {
    if (available_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);  // This closes the controllers too.
}

void RumbleVibrator::Vibrate(std::int64_t milliseconds) {
    pattern_.clear();
    Rumble(milliseconds);
}

void RumbleVibrator::VibratePattern(const std::vector<std::int64_t>& milliseconds, int repeat) {
    Cancel();
    pattern_ = milliseconds;
    repeat_ = repeat;
    nextStep_ = 0;
    nextStepSeconds_ = Time::Real();
}

void RumbleVibrator::FollowPattern() {
    if (nextStep_ >= pattern_.size() || Time::Real() < nextStepSeconds_) return;
    const std::int64_t milliseconds = pattern_[nextStep_];
    // Even steps are pauses and odd ones rumble: {0, 200, 100, 300} rumbles for 200 ms, rests for
    // 100 and rumbles for 300.
    if (nextStep_ % 2 == 1) Rumble(milliseconds);
    nextStepSeconds_ = Time::Real() + static_cast<double>(milliseconds) / 1000;
    // With repeat 2, those four steps go on from the pause of 100. A negative repeat leaves
    // nextStep_ at the end, which stops the pattern.
    if (++nextStep_ == pattern_.size() && repeat_ >= 0) nextStep_ = repeat_;
}

void RumbleVibrator::Rumble(std::int64_t milliseconds) const {
    if (!available_) return;
    const auto duration = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, SDL_MAX_UINT16));
    // A duration of 0 gets strength 0, which is how Cancel stops a running rumble.
    const Uint16 strength = duration > 0 ? SDL_MAX_UINT16 / 2 : 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* controller = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!controller) controller = SDL_JoystickOpen(i);
        if (controller) SDL_JoystickRumble(controller, strength, strength, duration);
    }
}

}  // namespace hm
