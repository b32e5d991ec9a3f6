#pragma once

#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

namespace hm::builder {

constexpr int sampleRateHz = 44100;

/// One sample for the left ear (x) and one for the right (y).
using Frame = glm::vec2;
using Audio = std::vector<Frame>;

inline size_t FrameCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRateHz));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Adds `audio` to `mix` from the frame `at` on. What does not fit is dropped.
void MixInto(Audio& mix, const Audio& audio, float gain, size_t at = 0);
void Amplify(Audio& audio, float gain);
/// Scales the audio so that its largest sample is `peak`. Silence stays silent.
void Normalise(Audio& audio, float peak);
void FadeOut(Audio& audio, double seconds);

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    explicit Filter(float hertz, float resonance = 0) { Tune(hertz, resonance); }

    /// `resonance` runs from 0 (flat) to just under 1 (ringing).
    void Tune(float hertz, float resonance = 0);

    Frame LowPass(Frame in) {
        Advance(in);
        return low_;
    }
    Frame HighPass(Frame in) {
        Advance(in);
        return in - damping_ * band_ - low_;
    }

private:
    void Advance(Frame in) {
        in += 1e-18f;  // Keeps a decaying state out of the slow, denormal range.
        band_ = scale_ * (bandState_ + slope_ * (in - lowState_));
        low_ = lowState_ + slope_ * band_;
        bandState_ = 2.0f * band_ - bandState_;
        lowState_ = 2.0f * low_ - lowState_;
    }

    float slope_ = 0, damping_ = 0, scale_ = 0;
    Frame band_{}, low_{}, bandState_{}, lowState_{};
};

}  // namespace hm::builder
