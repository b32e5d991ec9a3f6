/*
 * Offers array helpers for spectra, smoothing and interpolation. GetSpectrum() mixes stereo to
 * mono, transforms it and passes the packed result to SpectrumMagnitude(). Smooth() goes through
 * SmoothAt() and Sum(), changing its input as it moves along.
 */
#include "analysis/signal/util.h"

#include <algorithm>
#include <cmath>

#include "analysis/signal/frame_spectra.h"
#include "analysis/signal/spectrum_fft.h"

namespace hm::Util {

// Half the number of values must be a power of two, or the transform throws. 4096 values give 2048
// mixed samples and 1023 magnitudes.
std::vector<float> GetSpectrum(std::span<const float> samples) {
    std::vector<float> mixed(samples.size() / 2);
    for (size_t k = 0; k < mixed.size(); ++k) mixed[k] = MixDown(&samples[2 * k], 2);
    SpectrumFFT<float>().RealFFT(mixed, true);
    return SpectrumMagnitude(mixed);
}

std::vector<float> SpectrumMagnitude(std::span<const float> spectrum) {
    std::vector<float> magnitude;
    for (size_t k = 2; k + 1 < spectrum.size(); k += 2) {
        magnitude.push_back(std::sqrt(spectrum[k] * spectrum[k] + spectrum[k + 1] * spectrum[k + 1]));
    }
    return magnitude;
}

float Sum(std::span<const float> input, int start, int end) {
    float sum = 0;
    for (int k = start; k < end; ++k) sum += input[k];
    return sum;
}

// A window of 4 at position 5 covers elements 3 to 6. At position 0 only element 1 is left, still
// divided by 4.
void SmoothAt(std::span<float> input, int position, int windowSize) {
    const int start = std::max(position - windowSize / 2, 1);
    const int end = std::min(position + windowSize / 2, static_cast<int>(input.size()));
    input[position] = Sum(input, start, end) / static_cast<float>(windowSize);
}

void Smooth(std::span<float> input, int windowSize) {
    for (int i = 0; i < std::ssize(input); ++i) SmoothAt(input, i, windowSize);
}

// With `m` = 4, the neighbours 10 and 20 give 10, 12.5, 15 and 17.5. `stretched` needs room for
// `m` values per element but the last.
void StretchArray(std::span<const float> input, int m, std::span<float> stretched) {
    for (int i = 0; i + 1 < std::ssize(input); ++i) {
        for (int j = 0; j < m; ++j) {
            stretched[i * m + j] = input[i] + (input[i + 1] - input[i]) * static_cast<float>(j) / static_cast<float>(m);
        }
    }
}

}  // namespace hm::Util
