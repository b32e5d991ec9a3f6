#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

/// Each request of the device tells roughly where its clock is. A request can be late but hardly early, so one that
/// puts the clock ahead of the estimate is believed far more than one that puts it behind.
double RefineClockOffset(double estimate, double observed) {
    constexpr double weightAhead = 0.25;
    constexpr double weightBehind = 0.01;
    constexpr double dropoutSeconds = 0.1;

    const double error = observed - estimate;
    if (std::abs(error) > dropoutSeconds) return observed;
    return estimate + error * (error > 0 ? weightAhead : weightBehind);
}

}  // namespace

bool Mixer::Add(std::shared_ptr<Voice> voice) {
    const auto free = std::ranges::find(owners_, nullptr);
    if (free == owners_.end()) return false;
    *free = std::move(voice);
    slots_[free - owners_.begin()] = free->get();
    return true;
}

void Mixer::Mix(std::span<float> output, double now) {
    // The device asks for a buffer when it begins to play the one before.
    const std::int64_t frames = std::ssize(output) / 2;
    const double observed = static_cast<double>(mixedFrames_ - frames) / mixerFrequency - now;
    clockOffset_ = mixedFrames_ == 0 ? observed : RefineClockOffset(clockOffset_, observed);

    Render(output);
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::Follow(double now) {
    MoveVoicesTo((now + clockOffset_) * mixerFrequency);
}

void Mixer::MixSilently(double seconds) {
    silentSeconds_ += seconds;
    const std::int64_t target = std::llround(silentSeconds_ * mixerFrequency);
    std::array<float, 2048> discarded;
    while (mixedFrames_ < target) {
        Render(std::span(discarded).first(std::min(2 * (target - mixedFrames_), std::ssize(discarded))));
    }
    MoveVoicesTo(static_cast<double>(mixedFrames_));
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const bool paused = paused_;
    for (std::atomic<Voice*>& slot : slots_) {
        Voice* voice = slot;
        if (voice && !voice->Render(output, mixedFrames_, paused)) slot = nullptr;
    }
    mixedFrames_ += std::ssize(output) / 2;
}

void Mixer::MoveVoicesTo(double heardFrame) {
    for (std::size_t i = 0; i < maxVoices; ++i) {
        std::shared_ptr<Voice>& voice = owners_[i];
        if (!voice) continue;
        voice->Follow(heardFrame);
        if (!slots_[i] && (voice->Finished() || voice->stopped)) voice.reset();
    }
}

}  // namespace hm
