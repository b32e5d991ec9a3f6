#pragma once

#include <array>
#include <span>
#include <vector>

namespace hm {

/// Estimates the beat length and phase of a ten-second stretch of flux from its self-similarity. Lengths are voted
/// on over successive stretches, so that a fill or a break does not change the tempo.
///
/// All times are in quarter frames. Silence makes every score not-a-number, which no comparison lets through.
class BeatSearch {
public:
    static constexpr int signalFrames = 310;
    static constexpr int stepsPerFrame = 4;

    /// The input, oldest value first. A search consumes it.
    std::array<float, signalFrames> currentSignal{};

    std::array<float, 600> repetitionScore{};  ///< Self-similarity by lag.
    std::array<float, 180> gapScore{};         ///< Mean similarity at the multiples of a lag.
    std::array<float, 100> offsetScore{};      ///< Mean flux on a grid of beats, by the grid's start.
    std::vector<int> peaks;                    ///< Candidate lags.
    int bestRepetition = 0;
    std::array<float, 91> beatHistogram{};  ///< Votes by beat length.

    int currentBeatLength = 0;  ///< 0 until the first search.
    int targetSync = 0;         ///< What the tracker's phase counter should have read when the stretch was taken.

    void FindBeat();

private:
    void ScoreRepetitions(std::span<const float> padded);
    int ScoreGaps();
    float GapWeight(int lag) const;
    void FindPeaks(int bestGap);
    void Vote();
    int BestOffset(std::span<const float> signal);
};

}  // namespace hm
