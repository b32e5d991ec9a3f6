#pragma once

#include <span>
#include <vector>

#include "analysis/signal/frames.h"
#include "analysis/signal/simd_float.h"
#include "analysis/signal/spectrum_fft.h"

namespace hm {

/// One sample of all channels as one value, with the gain that the onset thresholds are calibrated to.
inline float MixDown(const float* sample, int channels) {
    constexpr float gain = 1.4f;
    float sum = sample[0];
    for (int channel = 1; channel < channels; ++channel) sum += sample[channel];
    return sum / static_cast<float>(channels) * gain;
}

/// The magnitude spectra of a clip's frames, computed several frames at a time.
///
/// A frame's window ends just before its first sample; the first two frames share the clip's first window.
class FrameSpectra {
public:
    /// The clip must hold at least one window.
    explicit FrameSpectra(SampleView clip) : clip_(clip) {}

    /// Valid until the next call. Cheapest when frames are asked for in order.
    std::span<const float> At(int frame);

private:
    void ComputeBatch();
    void FillWindows(int channels);

    SampleView clip_;
    int batch_ = -1;
    SpectrumFFT<SimdFloat> fft_;
    std::vector<SimdFloat> windows_ = std::vector<SimdFloat>(windowSamples);
    std::vector<float> magnitudes_ = std::vector<float>(simdWidth * spectrumSize);
};

}  // namespace hm
