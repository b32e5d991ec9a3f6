#pragma once

#include <chrono>
#include <span>
#include <vector>

/// The array routines that the stages of the music analysis share.
namespace hm::Util {

/// The magnitudes of one window of interleaved stereo values. `FrameSpectra` is the fast way through a whole clip.
std::vector<float> GetSpectrum(std::span<const float> samples);
/// The modulus of every bin of a packed real transform, without the constant and the Nyquist term.
std::vector<float> SpectrumMagnitude(std::span<const float> spectrum);

/// Adds the elements `start` to `end` - 1, in that order.
float Sum(std::span<const float> input, int start, int end);

/// Replaces one element by the mean of the window around it. Element 0 never counts, and the divisor stays
/// `windowSize` at the edges.
void SmoothAt(std::span<float> input, int position, int windowSize);
/// Smooths every element in turn, so that each sees its earlier neighbours already smoothed.
void Smooth(std::span<float> input, int windowSize);

/// Interpolates `m` values per element into `stretched`. The `m` values of the last element are left as they are.
void StretchArray(std::span<const float> input, int m, std::span<float> stretched);

inline bool IsLaterDay(std::chrono::local_seconds time, std::chrono::local_seconds other) {
    return std::chrono::floor<std::chrono::days>(time) > std::chrono::floor<std::chrono::days>(other);
}

}  // namespace hm::Util

namespace hm {
namespace DIYUtil = Util;
}
