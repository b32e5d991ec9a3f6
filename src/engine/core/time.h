#pragma once

#include <cstdint>

namespace hm {

/// Game time, which follows the time scale, and real time, both in seconds and both constant during a frame.
namespace Time {

constexpr float fixedStepSeconds = 0.02f;
constexpr int maxFrameRate = 60;

/// The game time of this frame, or of this fixed step.
float Delta();
float UnscaledDelta();
/// Game time since the start.
double Now();
/// Real time since the start.
double Real();
std::int64_t FrameCount();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// The rate at which the host should run frames.
int TargetFrameRate();
/// Anything outside 1 to `maxFrameRate` means `maxFrameRate`.
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time

/// The state behind `Time`, advanced by the application.
struct FrameClock {
    void BeginFrame(double realSeconds);
    /// Enters the next fixed step that is due; false, and back in the frame, when none is.
    bool NextFixedStep();

    double now = 0;
    double real = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int targetFrameRate = Time::maxFrameRate;
    bool inFixedStep = false;
};

}  // namespace hm
