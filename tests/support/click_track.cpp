/*
 * Fills a silent buffer with short noise bursts at a fixed interval.
 */
#include "support/click_track.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace hm {

DecodedAudio ClickTrack(double seconds, double intervalSeconds, int frequency, int channels) {
    constexpr int clickSamples = 64;
    const std::int64_t frames = std::llround(seconds * frequency);
    DecodedAudio audio{{frequency, channels, frames}, std::vector<float>(frames * channels)};
    // Starts at 1, so time 0 has no click: two seconds at 0.5 give clicks at 0.5, 1 and 1.5. The
    // interval must be positive for the loop to end.
    for (int click = 1; click * intervalSeconds < seconds; ++click) {
        const std::int64_t start = std::llround(click * intervalSeconds * frequency);
        // A new generator with the default seed gives every burst the same pattern.
        std::mt19937 noise;
        for (std::int64_t frame = start; frame < std::min(start + clickSamples, frames); ++frame) {
            const float level = click % 2 == 0 ? 0.75f : 0.5f;
            std::fill_n(audio.samples.begin() + frame * channels, channels, noise() % 2 == 0 ? level : -level);
        }
    }
    return audio;
}

}  // namespace hm
