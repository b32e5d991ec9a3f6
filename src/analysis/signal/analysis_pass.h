#pragma once

#include <stop_token>
#include <vector>

#include "analysis/signal/frame_spectra.h"
#include "analysis/signal/song_analysis.h"

namespace hm {

/// Takes a clip through every stage of a `SongAnalysis`, frame by frame. It holds all that only the work needs.
///
/// It may be made on one thread and run on another; the analysis and the samples must outlive it.
class AnalysisPass {
public:
    /// `analysis` has been initialised for the clip. Bands added to it later are left alone.
    AnalysisPass(SongAnalysis& analysis, SampleView clip, bool calculateTempo, Executor pool);

    /// Analyses the frames from `first` up to `end`, or up to the one during which a stop is requested. No other
    /// thread touches the analysis once this returns.
    void Run(int first, int end, std::stop_token stop = {});

private:
    std::vector<Analysis*> bands_;
    const AnalysisData& all_;
    BeatTracker* beatTracker_;
    Segmenter& segmenter_;
    int totalFrames_;
    FrameSpectra spectra_;
    Executor pool_;
};

/// The whole analysis of a clip, on the calling thread.
void AnalyseClip(SampleView clip, SongAnalysis& analysis, Executor pool = {});

}  // namespace hm
