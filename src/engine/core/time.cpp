/*
 * Advances real time and scaled game time once a frame, then lets fixed steps catch up with game
 * time. BeginFrame comes first, then NextFixedStep until it returns false, which also returns
 * Delta to the frame's value.
 */
#include "engine/core/time.h"

#include "engine/core/application.h"

namespace hm {
namespace {

// After a stall the game falls behind the wall clock instead of leaping ahead.
constexpr double longestFrameSeconds = 1.0 / 3;

FrameClock& Clock() {
    return Global<FrameClock>();
}

}  // namespace

void FrameClock::BeginFrame(double realSeconds) {
    // A stall of 2 seconds at scale 0.5 adds 2 to real time but only about 0.167 to game time.
    const double gameSeconds = std::min(realSeconds, longestFrameSeconds) * scale;
    ++frame;
    real += realSeconds;
    now += gameSeconds;
    unscaledDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
}

bool FrameClock::NextFixedStep() {
    // The remainder carries over: with game time at 0.05, steps end at 0.02 and 0.04, and 0.01
    // waits for a later frame.
    inFixedStep = fixedNow + Time::fixedStepSeconds <= now;
    if (inFixedStep) fixedNow += Time::fixedStepSeconds;
    return inFixedStep;
}

float Time::Delta() {
    const FrameClock& clock = Clock();
    return clock.inFixedStep ? fixedStepSeconds : clock.delta;
}

float Time::UnscaledDelta() {
    return Clock().unscaledDelta;
}

double Time::Now() {
    return Clock().now;
}

double Time::Real() {
    return Clock().real;
}

std::int64_t Time::FrameCount() {
    return Clock().frame;
}

float Time::Scale() {
    return Clock().scale;
}

void Time::SetScale(float scale) {
    Clock().scale = std::max(0.0f, scale);
}

int Time::TargetFrameRate() {
    return Clock().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Clock().targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, maxFrameRate) : maxFrameRate;
}

}  // namespace hm
