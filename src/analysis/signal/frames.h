#pragma once

#include <span>

namespace hm {

/// Samples per channel in one analysis frame: 1/30 s at 44.1 kHz.
constexpr int frameSpacing = 1470;
/// Interleaved stereo values in one analysis window.
constexpr int fftWindowSize = 4096;
/// Samples per channel in one analysis window, and so the length of the transform.
constexpr int windowSamples = fftWindowSize / 2;
/// Magnitudes in one spectrum: every bin but the constant term and the Nyquist term.
constexpr int spectrumSize = windowSamples / 2 - 1;

/// The extent of a clip, from which all times of an analysis follow.
struct ClipTiming {
    int samples = 0;  ///< Per channel.
    int frequency = 44100;

    /// Whole frames; a last partial one is dropped.
    int TotalFrames() const { return samples / frameSpacing; }
    float FrameSeconds() const { return 1 / (static_cast<float>(frequency) / frameSpacing); }
    float Seconds() const { return static_cast<float>(samples) / static_cast<float>(frequency); }
};

/// Decoded audio, channels interleaved, that someone else owns.
struct SampleView {
    std::span<const float> values;
    int channels = 2;
    int frequency = 44100;

    ClipTiming Timing() const { return {static_cast<int>(std::ssize(values) / channels), frequency}; }
};

}  // namespace hm
