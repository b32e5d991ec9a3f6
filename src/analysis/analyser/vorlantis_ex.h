#pragma once

#include "analysis/analyser/clip_analyser.h"

namespace hm {

/// An analyser without playback, events or cache, which also sums up a song's tempo.
class VorlantisEx final : public ClipAnalyser {
public:
    /// Over all beats of the song; 0 when it has none.
    float MeanBeatLength() const { return Mean(&Beat::length); }
    float MeanBpm() const { return Mean(&Beat::bpm); }

private:
    float Mean(float Beat::*value) const {
        float sum = 0;
        for (const auto& [frame, beat] : Beats()) sum += beat.*value;
        return Beats().empty() ? 0 : sum / static_cast<float>(Beats().size());
    }
};

}  // namespace hm
