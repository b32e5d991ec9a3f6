#pragma once

#include <array>
#include <optional>

#include "analysis/signal/beat_search.h"
#include "analysis/signal/frame_map.h"
#include "analysis/signal/shared_job.h"

namespace hm {

/// One tracked beat.
struct Beat {
    float length = 0;  ///< In frames.
    float bpm = 0;     ///< The most frequent tempo up to this beat.
    int index = 0;     ///< The frame.

    bool operator==(const Beat&) const = default;
};

/// Places beats with a phase counter that a `BeatSearch` corrects every 20 frames.
///
/// A search runs on another thread while further values are fed, yet its result always takes effect in the frame of
/// its hand-off: the counter waits there and catches up afterwards. So the beats never depend on the threads' speed,
/// and the two sides share nothing that needs a lock.
class BeatTracker {
public:
    static constexpr int beatTrackInterval = 20;

    /// All that the tracker knows, as a stored analysis holds it.
    struct State {
        std::array<float, BeatSearch::signalFrames> signalBuffer{};
        BeatSearch search;
        float sync = 0;     ///< The phase counter, in quarter frames.
        float syncOld = 0;  ///< The counter at the last hand-off.
        int index = 0;      ///< Values fed so far.
        std::array<int, 200> bpmHistogram{};
        float frameLength = 0;  ///< In seconds.
        FrameMap<Beat> beats;
    };

    /// Starts a new song.
    void Init(float frameLength);
    /// Takes over the beats of a stored analysis.
    void Init(const State& stored) { state_.beats = stored.beats; }
    /// Feeds the flux of the next frame. A search that falls due is offered to `pool`.
    void TrackBeat(float value, const Executor& pool = {});
    /// Waits for the search in flight and places the beats it held back. Call it before reading any result.
    void Settle();
    void AddBeat(int frame, float length);
    /// Replaces the unsteady first beats by a steady run back to the start of the song.
    void FillStart();
    /// Continues the beats over the end of the song, which the counter trails by ten seconds.
    void FillEnd();

    const State& GetState() const { return state_; }
    ReadOnlyDictionary<int, Beat>& Beats() const { return state_.beats.Map(); }
    const std::vector<int>& BeatIndices() const { return state_.beats.Frames(); }
    int NextBeatIndex(int frame) const { return state_.beats.NextIndex(frame); }
    int PrevBeatIndex(int frame) const { return state_.beats.PrevIndex(frame); }
    Beat NextBeat(int frame) const { return state_.beats.Next(frame); }
    Beat PrevBeat(int frame) const { return state_.beats.Prev(frame); }
    /// The fraction of the current beat that has passed at a time in frames.
    float BeatTimer(float time) const;
    /// 1 on a beat, 2 on a half beat, 4 on a quarter beat, else 0. Subdivisions shorter than `min` frames do not count.
    int IsBeat(int frame, int min) const;

private:
    void CorrectPhase();
    void AdvanceCounter();
    float VoteTempo(int frame, float length);
    float CommonestLength(std::span<const int> frames) const;

    State state_;
    int counterIndex_ = 0;
    std::optional<SharedJob> running_;
};

}  // namespace hm
