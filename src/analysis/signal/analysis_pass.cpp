/*
 * Drives the bands, the beat tracker and the segmenter through a clip in one loop over its frames.
 * The bands go first, because the tracker reads flux that they have just written and the segmenter
 * follows far behind them. AnalyseClip adds the setup before the loop and the filling in of beats
 * after it.
 */
#include "analysis/signal/analysis_pass.h"

#include <algorithm>

namespace hm {
namespace {

/// The envelope is drawn only up to its latest extreme, so the segmenter keeps well behind.
constexpr int segmenterLagFrames = 350;

}  // namespace

AnalysisPass::AnalysisPass(SongAnalysis& analysis, SampleView clip, bool calculateTempo, Executor pool)
    : all_(analysis.Band(OnsetType::All)),
      beatTracker_(calculateTempo ? &analysis.beatTracker : nullptr),
      segmenter_(analysis.segmenter),
      totalFrames_(clip.Timing().TotalFrames()),
      spectra_(clip),
      pool_(std::move(pool)) {
    for (Analysis& band : analysis.analyses) bands_.push_back(&band);
}

void AnalysisPass::Run(int first, int end, std::stop_token stop) {
    if (totalFrames_ < Analysis::minFrames) return;

    for (int frame = first; frame < std::min(end, totalFrames_); ++frame) {
        const auto spectrum = spectra_.At(frame);
        for (Analysis* band : bands_) band->Analyze(spectrum, frame);
        if (beatTracker_ && frame >= Analysis::fluxLagFrames) {
            beatTracker_->TrackBeat(all_.flux[frame - Analysis::fluxLagFrames], pool_);
        }
        segmenter_.DetectChanges(frame - segmenterLagFrames);
        // Tested after the work, so that a stop does not leave a frame half done among the stages.
        if (stop.stop_requested()) break;
    }
    // Also reached after a stop, when a search may still be writing to the tracker.
    if (beatTracker_) beatTracker_->Settle();
}

void AnalyseClip(SampleView clip, SongAnalysis& analysis, Executor pool) {
    analysis.Init(clip.Timing());
    AnalysisPass(analysis, clip, true, std::move(pool)).Run(0, clip.Timing().TotalFrames());
    analysis.beatTracker.FillStart();
    analysis.beatTracker.FillEnd();
}

}  // namespace hm
