/*
 * Plays a single rumble or a timed pattern, whose progress is kept here between calls of
 * FollowPattern.
 */
#pragma once

#include <cstddef>

#include "engine/core/ref.h"
#include "engine/host/vibrator.h"

namespace hm {

/// Vibrates by making the attached game controllers rumble.
class RumbleVibrator final : public Vibrator, public Tracked {
public:
    RumbleVibrator();
    ~RumbleVibrator() override;

    void Vibrate(std::int64_t milliseconds) override;
    void VibratePattern(const std::vector<std::int64_t>& milliseconds, int repeat) override;
    void Cancel() override { Vibrate(0); }

private:
    void FollowPattern();
    void Rumble(std::int64_t milliseconds) const;

    bool available_;
    std::vector<std::int64_t> pattern_;
    // Index of the step to return to after the last one; negative plays the pattern once.
    int repeat_ = -1;
    std::size_t nextStep_ = 0;
    // In seconds of Time::Real, while the steps are in milliseconds.
    double nextStepSeconds_ = 0;
};

}  // namespace hm
