#pragma once

#include <chrono>

namespace hm {

/// Holds frames to a rate, also where the display has no vertical sync to wait for.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the previous one.
    double WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous_ = Clock::now();
    Clock::time_point due_ = previous_;
};

}  // namespace hm
