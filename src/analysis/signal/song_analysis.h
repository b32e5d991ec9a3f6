#pragma once

#include <deque>
#include <string_view>

#include "analysis/signal/analysis.h"
#include "analysis/signal/beat_tracker.h"
#include "analysis/signal/frames.h"
#include "analysis/signal/segmenter.h"

namespace hm {

/// The stages of the analysis with their results for one song. References to them stay valid from song to song.
struct SongAnalysis {
    /// The standard bands in the order of `OnsetType`, then any added ones.
    std::deque<Analysis> analyses{{0, 30, "low"}, {30, 350, "mid"}, {370, 900, "high"}, {0, 350, "all"}};
    BeatTracker beatTracker;
    Segmenter segmenter{Band(OnsetType::All)};

    /// Clears the results and makes room for a clip.
    void Init(ClipTiming timing) {
        for (Analysis& band : analyses) band.Init(timing.TotalFrames());
        beatTracker.Init(timing.FrameSeconds());
        segmenter.Init();
    }

    const AnalysisData& Band(OnsetType type) const { return analyses[static_cast<size_t>(type)].Data(); }

    Analysis* Find(std::string_view name) {
        for (Analysis& band : analyses) {
            if (band.Data().name == name) return &band;
        }
        return nullptr;
    }
};

}  // namespace hm
