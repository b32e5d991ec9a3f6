/*
 * Computes magnitude spectra for four frames per transform. At() checks whether the wanted frame
 * is in the current batch; if not, ComputeBatch() lets FillWindows() mix four windows into the
 * lanes of windows_, transforms them in place and stores one spectrum per lane. Since one batch is
 * kept, jumping back and forth between batches repeats the work.
 */
#include "analysis/signal/frame_spectra.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hm {

std::span<const float> FrameSpectra::At(int frame) {
    if (batch_ != frame / simdWidth) {
        // Set before the call, because FillWindows() derives its starts from batch_.
        batch_ = frame / simdWidth;
        ComputeBatch();
    }
    // Frame 5 is lane 1 of batch 1, so its spectrum begins at element 1023.
    return std::span(magnitudes_).subspan(frame % simdWidth * spectrumSize, spectrumSize);
}

inline void FrameSpectra::FillWindows(int channels) {
    const int lastStart = clip_.Timing().samples - windowSamples;
    std::array<const float*, simdWidth> starts;
    for (int i = 0; i < simdWidth; ++i) {
        // The last batch may reach past the clip; nobody asks for those frames.
        const long start = static_cast<long>(batch_ * simdWidth + i) * frameSpacing - windowSamples;
        // Frame 2 starts at 2 * 1470 - 2048 = 892; frames 0 and 1 come out negative and move to 0.
        starts[i] = &clip_.values[std::clamp<long>(start, 0, lastStart) * channels];
    }
    for (int k = 0; k < windowSamples; ++k) {
        const auto mixed = [&](int i) { return MixDown(starts[i] + k * channels, channels); };
        windows_[k] = SimdFloat{mixed(0), mixed(1), mixed(2), mixed(3)};
    }
}

[[gnu::flatten]] void FrameSpectra::ComputeBatch() {
    // With the usual channel counts as constants, the compiler unrolls the mix and drops its division.
    switch (clip_.channels) {
        case 1: FillWindows(1); break;
        case 2: FillWindows(2); break;
        default: FillWindows(clip_.channels);
    }
    fft_.RealFFT(windows_, true);
    for (int k = 0; k < spectrumSize; ++k) {
        // Elements 0 and 1 pack X(0) and X(n/2), so k = 0 reads bin 1 from elements 2 and 3.
        const SimdFloat real = windows_[2 * k + 2];
        const SimdFloat imaginary = windows_[2 * k + 3];
        const SimdFloat power = real * real + imaginary * imaginary;
        for (int i = 0; i < simdWidth; ++i) magnitudes_[i * spectrumSize + k] = std::sqrt(power[i]);
    }
}

}  // namespace hm
