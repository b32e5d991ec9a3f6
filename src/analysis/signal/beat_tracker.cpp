/*
 * Places beats from a stream of flux values. TrackBeat keeps the latest values in a sliding buffer
 * and regularly hands a copy to a search, while the phase counter waits. Settle collects the
 * result, corrects the phase and lets the counter catch up, adding a beat when it passes the beat
 * length. FillStart and FillEnd belong after the last Settle, since they extend the beats that are
 * already placed.
 */
#include "analysis/signal/beat_tracker.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

/// The counter runs at the start of the stretch that the search examined.
constexpr int counterLagFrames = 305;
/// In quarter frames. Below the first the counter stands still; below the second it places no beats.
constexpr int minCountedLength = 6;
constexpr int minPlacedLength = 21;
constexpr float correctionSteps = 2;

}  // namespace

void BeatTracker::Init(float frameLength) {
    // The job writes to state_.search, so it has to end before the state is replaced.
    running_.reset();
    state_ = {.frameLength = frameLength};
    counterIndex_ = 0;
}

void BeatTracker::TrackBeat(float value, const Executor& pool) {
    std::shift_left(state_.signalBuffer.begin(), state_.signalBuffer.end(), 1);
    state_.signalBuffer.back() = value;

    if (state_.index > BeatSearch::signalFrames && state_.index % beatTrackInterval == 0) {
        // Must come first: the old search still uses the signal that is overwritten next, and its
        // correction needs the old syncOld.
        Settle();
        state_.search.currentSignal = state_.signalBuffer;
        state_.syncOld = state_.sync;
        running_.emplace(pool, [&search = state_.search] { search.FindBeat(); });
    }
    ++state_.index;
}

void BeatTracker::Settle() {
    if (running_) {
        running_.reset();
        CorrectPhase();
    }
    for (; counterIndex_ < state_.index; ++counterIndex_) AdvanceCounter();
}

/// Nudges the counter towards the phase that was found, the shorter way around the beat.
void BeatTracker::CorrectPhase() {
    const float error = static_cast<float>(state_.search.targetSync) - state_.syncOld;
    // With length 60 and the counter at 50, a target of 5 is an error of -45, so the counter moves
    // on to 52, towards the wrap. A target of 40 moves it back to 48.
    if (std::abs(error) > static_cast<float>(state_.search.currentBeatLength) * 0.5f) {
        state_.sync -= std::copysign(correctionSteps, error);
    } else if (std::abs(error) > correctionSteps) {
        state_.sync += std::copysign(correctionSteps, error);
    }
}

void BeatTracker::AdvanceCounter() {
    const auto length = static_cast<float>(state_.search.currentBeatLength);
    if (length < minCountedLength) return;
    if (length >= minPlacedLength && state_.sync > length) {
        // Keeping the remainder preserves fractions: a length of 50 quarter frames puts beats 12
        // or 13 frames apart, 12.5 on average.
        state_.sync -= length;
        AddBeat(counterIndex_ - counterLagFrames, length / BeatSearch::stepsPerFrame);
    }
    state_.sync += BeatSearch::stepsPerFrame;
}

void BeatTracker::AddBeat(int frame, float length) {
    state_.beats.Add(frame, {length, VoteTempo(frame, length), frame});
}

/// Casts the vote of the last intervals up to a new beat, and returns the leading tempo.
float BeatTracker::VoteTempo(int frame, float length) {
    const auto& frames = BeatIndices();
    const int gaps = std::min(static_cast<int>(frames.size()), 11);
    // Averaging over up to 11 intervals evens out the rounding to whole frames. An interval of 15
    // frames of 1/30 second gives 60 / 0.5 = 120.
    const float interval =
        gaps == 0 ? length : static_cast<float>(frame - frames.end()[-gaps]) / static_cast<float>(gaps);
    const float tempo = std::nearbyint(60 / (interval * state_.frameLength));

    auto& histogram = state_.bpmHistogram;
    ++histogram[static_cast<size_t>(std::clamp(tempo, 0.0f, static_cast<float>(histogram.size() - 1)))];
    const auto leader = std::ranges::max_element(histogram);
    if (*leader >= 21) {
        for (int& votes : histogram) votes = std::max(0, votes - 10);
    }
    return static_cast<float>(leader - histogram.begin());
}

/// Of equally frequent lengths, the one that occurs first.
float BeatTracker::CommonestLength(std::span<const int> frames) const {
    const auto lengthAt = [this](int frame) { return Beats().at(frame).length; };
    const auto occurrences = [&](int frame) { return std::ranges::count(frames, lengthAt(frame), lengthAt); };
    return lengthAt(*std::ranges::max_element(frames, {}, occurrences));
}

void BeatTracker::FillStart() {
    const std::span<const int> frames = BeatIndices();
    if (frames.size() < 10) return;
    const float length = CommonestLength(frames.first(std::min<size_t>(20, frames.size())));
    // A length of 0 would keep the loop below from ending.
    if (length < 1) return;

    const int first = *std::ranges::find(frames, length, [this](int frame) { return Beats().at(frame).length; });
    // Read before the removal, which changes the vector that frames views.
    const float tempo = Beats().at(frames.back()).bpm;
    state_.beats.RemoveBefore(first);
    for (auto position = static_cast<float>(first); position > length;) {
        position -= length;
        // From 40 with length 12.5, the positions 27.5, 15 and 2.5 become frames 28, 15 and 2.
        const auto frame = static_cast<int>(std::nearbyint(position));
        state_.beats.Add(frame, {length, tempo, frame});
    }
}

void BeatTracker::FillEnd() {
    const std::span<const int> frames = BeatIndices();
    if (frames.size() < 40) return;
    const float length = CommonestLength(frames.last(30));
    const int last = frames.back();
    const auto remaining = static_cast<int>(static_cast<float>(state_.index - last) / length);
    for (int k = 1; k < remaining; ++k) AddBeat(last + k * static_cast<int>(length), length);
}

float BeatTracker::BeatTimer(float time) const {
    const auto frame = static_cast<int>(std::ceil(time));
    const int next = NextBeatIndex(frame);
    const int previous = PrevBeatIndex(frame);
    // They are equal up to the first beat, after the last one and without beats. Otherwise, beats
    // at 100 and 115 give 1 - 5 / 15 = 0.67 for time 110.
    if (next == previous) return 0;
    return 1 - (static_cast<float>(next) - time) / static_cast<float>(next - previous);
}

int BeatTracker::IsBeat(int frame, int min) const {
    if (Beats().empty()) return 0;
    const int gap = NextBeatIndex(frame) - PrevBeatIndex(frame);
    const int ahead = NextBeatIndex(frame) - frame;
    const float length = PrevBeat(frame).length;

    if (ahead == 0) return 1;
    if (length * 0.5f < static_cast<float>(min)) return 0;
    if (ahead == gap / 2) return 2;
    if (length * 0.25f < static_cast<float>(min)) return 0;
    // A gap of 16 has quarters at 4 and 12 frames ahead; one of 15, by whole division, at 3 and
    // 10.
    return ahead == gap / 4 || ahead == gap / 4 + gap / 2 ? 4 : 0;
}

}  // namespace hm
