/*
 * Mixes, scales and fades audio in place, and computes the coefficients that the filter applies to
 * each frame.
 */
#include "audio/audio.h"

#include <algorithm>
#include <numbers>

namespace hm::builder {

void MixInto(Audio& mix, const Audio& audio, float gain, size_t at) {
    for (size_t i = 0; i < audio.size() && at + i < mix.size(); ++i) mix[at + i] += gain * audio[i];
}

void Amplify(Audio& audio, float gain) {
    for (Frame& frame : audio) frame *= gain;
}

void Normalise(Audio& audio, float peak) {
    float largest = 0;
    for (Frame frame : audio) largest = std::max({largest, std::abs(frame.x), std::abs(frame.y)});
    // Near silence is left alone, which also avoids a division by zero.
    if (largest > 1e-6f) Amplify(audio, peak / largest);
}

void FadeOut(Audio& audio, double seconds) {
    const size_t length = std::min(audio.size(), FrameCount(seconds));
    // Runs backwards from the end: over 4 frames the gains are 0.75, 0.5, 0.25 and 0.
    for (size_t i = 0; i < length; ++i) audio[audio.size() - 1 - i] *= static_cast<float>(i) / length;
}

void Filter::Tune(float hertz, float resonance) {
    // The clamp stays below half the sample rate, where the tangent grows without bound.
    slope_ = std::tan(std::numbers::pi_v<float> * std::clamp(hertz, 10.0f, 19000.0f) / sampleRateHz);
    damping_ = std::numbers::sqrt2_v<float> * (1 - resonance);
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

}  // namespace hm::builder
