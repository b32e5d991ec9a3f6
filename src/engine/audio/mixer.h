#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/voice.h"

namespace hm {

/// Sums the playing voices, and knows which moment of the sum is being heard.
///
/// Either a sound device calls `Mix` on its own thread while the main thread calls `Follow` once a frame, or the main
/// thread calls `MixSilently`. Everything else is the main thread's. `Mix` neither locks nor allocates.
class Mixer {
public:
    /// Voices beyond this number are not heard.
    static constexpr std::size_t maxVoices = 64;

    /// False when there is no room for the voice.
    bool Add(std::shared_ptr<Voice> voice);

    /// Holds every voice where it is.
    void SetPaused(bool paused) { paused_ = paused; }

    /// Fills a device's buffer with interleaved stereo. `now` is in seconds, on any steady clock.
    void Mix(std::span<float> output, double now);
    /// Brings the voices' positions to `now`, on the clock that `Mix` is given.
    void Follow(double now);

    /// Plays that much sound to nobody.
    void MixSilently(double seconds);

private:
    void Render(std::span<float> output);
    void MoveVoicesTo(double heardFrame);

    std::atomic<bool> paused_ = false;
    /// The main thread fills an empty slot; the audio thread empties it when it is done with the voice.
    std::array<std::atomic<Voice*>, maxVoices> slots_{};
    /// Keeps the voices of the slots alive, so that the audio thread never frees one.
    std::array<std::shared_ptr<Voice>, maxVoices> owners_;

    std::int64_t mixedFrames_ = 0;
    /// Added to the steady clock, this gives the seconds of output heard so far.
    std::atomic<double> clockOffset_ = 0;

    double silentSeconds_ = 0;
};

}  // namespace hm
