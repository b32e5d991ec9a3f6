#pragma once

#include <span>
#include <string>

#include "analysis/signal/analysis_data.h"

namespace hm {

/// Follows one range of the spectrum through a song and finds its onsets.
///
/// Each stage trails the frame being analysed, since it looks ahead: the flux by 10 frames, onsets by 20, ranks and
/// the envelope by 100. Stages see their neighbours as they are at that moment, so the order of the work matters.
class Analysis {
public:
    static constexpr int fluxLagFrames = 10;
    /// Shorter songs cannot be analysed: the envelope looks at frame 1 and both its neighbours.
    static constexpr int minFrames = 3;

    /// The band of the spectrum elements `start` to `end` - 1.
    Analysis(int start, int end, std::string name);

    /// A band whose range is not within the spectrum stays silent.
    bool HasValidRange() const;
    const AnalysisData& Data() const { return data_; }
    std::optional<Onset> GetOnset(int frame) const { return data_.GetOnset(frame); }

    /// Starts a new song.
    void Init(int totalFrames);
    /// Takes over stored results.
    void Init(const AnalysisData& data) { data_ = data; }
    /// To be called for the frames 0, 1, 2 ... in order.
    void Analyze(std::span<const float> spectrum, int frame);

private:
    /// The frames of the two latest extremes of one kind.
    struct Extremes {
        int older = 0;
        int newer = 0;
    };

    int TotalFrames() const { return static_cast<int>(data_.magnitude.size()); }
    float Threshold(int frame) const;
    void DetectOnset(int frame);
    void RankOnset(int frame);
    void ExtendEnvelope(int frame);
    void FillEnvelope(const Extremes& inner, const Extremes& outer);

    int start_;
    int end_;
    AnalysisData data_;
    Extremes troughs_;
    Extremes peaks_;
};

}  // namespace hm
