#include "analysis/signal/beat_search.h"

#include <algorithm>

#include "analysis/signal/simd_float.h"
#include "analysis/signal/util.h"

namespace hm {
namespace {

/// Frames at both ends of the stretch that smoothing has distorted.
constexpr int marginFrames = 5;
constexpr int signalSteps = (BeatSearch::signalFrames - 2 * marginFrames) * BeatSearch::stepsPerFrame;

constexpr int minRepetition = 40;
constexpr int maxRepetition = 594;
/// Beat lengths are folded into one octave: 160 to 80 beats a minute at 30 frames a second.
constexpr int minBeatLength = 45;
constexpr int maxBeatLength = 90;
constexpr int maxGap = 179;

/// Lags whose sums advance together: enough to keep the adders busy, few enough to stay in registers.
constexpr int vectorsPerBlock = 10;
constexpr int lagsPerBlock = vectorsPerBlock * simdWidth;

/// The first index from `first` to `last` with the greatest value; `first` when nothing compares.
int IndexOfMax(std::span<const float> values, int first, int last) {
    return static_cast<int>(std::max_element(values.begin() + first, values.begin() + last + 1) - values.begin());
}

/// Doubles or halves a length until it lies in the range.
int Fold(int length, int min, int max) {
    while (length < min) length *= 2;
    while (length > max) length /= 2;
    return length;
}

}  // namespace

void BeatSearch::FindBeat() {
    Util::Smooth(currentSignal, 4);
    Util::Smooth(currentSignal, 4);
    std::fill_n(currentSignal.begin(), marginFrames, 0.0f);
    std::fill_n(currentSignal.rbegin(), marginFrames, 0.0f);

    std::array<float, signalSteps + lagsPerBlock> padded{};
    const auto signal = std::span(padded).first<signalSteps>();
    Util::StretchArray(std::span(currentSignal).subspan(marginFrames, signalSteps / stepsPerFrame), stepsPerFrame,
                       signal);

    ScoreRepetitions(padded);
    FindPeaks(ScoreGaps());
    Vote();
    targetSync = currentBeatLength - BestOffset(signal) % currentBeatLength;
}

/// The longer lags of a block run on into the zeros behind the signal, which leaves their sums as they are.
void BeatSearch::ScoreRepetitions(std::span<const float> padded) {
    static_assert(std::tuple_size_v<decltype(repetitionScore)> % lagsPerBlock == 0);
    for (int firstLag = 0; firstLag < std::ssize(repetitionScore); firstLag += lagsPerBlock) {
        std::array<SimdFloat, vectorsPerBlock> sums{};
        for (int k = 0; k < signalSteps - firstLag; ++k) {
            const float value = padded[k];
            const float* later = &padded[k + firstLag];
#pragma GCC unroll 10
            for (int v = 0; v < vectorsPerBlock; ++v) sums[v] += value * LoadSimd(later + v * simdWidth);
        }
        for (int i = 0; i < lagsPerBlock; ++i) {
            const int lag = firstLag + i;
            repetitionScore[lag] = sums[i / simdWidth][i % simdWidth] / static_cast<float>(signalSteps - lag) * 10;
        }
    }

    bestRepetition = IndexOfMax(repetitionScore, minRepetition, maxRepetition);
    const float best = repetitionScore[bestRepetition];
    for (float& score : repetitionScore) score /= best;
}

/// Returns the best gap.
int BeatSearch::ScoreGaps() {
    for (int gap = minBeatLength; gap <= maxGap; ++gap) {
        float sum = 0;
        int count = 0;
        for (int lag = gap; lag < std::ssize(repetitionScore); lag += gap, ++count) sum += repetitionScore[lag];
        gapScore[gap] = sum / static_cast<float>(count);
    }
    return IndexOfMax(gapScore, minBeatLength, maxGap - 1);
}

float BeatSearch::GapWeight(int lag) const {
    const int gap = Fold(lag, minBeatLength, maxGap);
    return std::max(0.0f, std::max(gapScore[gap], gapScore[gap / 2]));
}

void BeatSearch::FindPeaks(int bestGap) {
    const auto& score = repetitionScore;
    // An established tempo takes stronger evidence to shift.
    const float threshold = beatHistogram[currentBeatLength] < 7 ? 0.25f : 0.425f;
    peaks.clear();
    for (int lag = 1; lag <= maxRepetition; ++lag) {
        if (score[lag] > score[lag + 1] && score[lag] > score[lag - 1] && score[lag] * GapWeight(lag) > threshold) {
            peaks.push_back(lag);
        }
    }

    const auto echoesAt = [&](int lag) { return lag < std::ssize(score) && score[lag] > 0.75f; };
    if (peaks.empty() && (echoesAt(bestRepetition / 2) || echoesAt(bestRepetition * 2))) {
        peaks.push_back(bestRepetition);
    }
    if (peaks.empty() && currentBeatLength <= 5) {
        const int gap = bestGap < maxBeatLength ? 2 * bestGap : bestGap;
        peaks.push_back(gap == maxBeatLength ? gap : gap / 2);
    }
    peaks.insert(peaks.begin(), 0);
}

void BeatSearch::Vote() {
    for (size_t i = 1; i < peaks.size(); ++i) {
        const int distance = peaks[i] - peaks[i - 1];
        if (distance >= stepsPerFrame) beatHistogram[Fold(distance, minBeatLength, maxBeatLength)] += 1;
    }
    currentBeatLength = IndexOfMax(beatHistogram, 1, maxBeatLength);
    // Old votes fade, so that a real change of tempo can win.
    if (beatHistogram[currentBeatLength] > 15) {
        for (float& votes : beatHistogram) votes = std::clamp(votes - 7, 0.0f, 7.0f);
    }
}

int BeatSearch::BestOffset(std::span<const float> signal) {
    for (int offset = 0; offset < std::ssize(offsetScore); ++offset) {
        float sum = 0;
        for (int k = offset; k < signalSteps; k += currentBeatLength) sum += signal[k];
        const int wholeBeats = (signalSteps - offset) / currentBeatLength;
        offsetScore[offset] = sum / static_cast<float>(wholeBeats);
    }

    int best = 0;
    for (int offset = 1; offset < std::ssize(offsetScore) - 2; ++offset) {
        const float score = offsetScore[offset];
        if (score > offsetScore[best] && score > offsetScore[offset + 1] && score > offsetScore[offset - 1]) {
            best = offset;
        }
    }
    return best;
}

}  // namespace hm
