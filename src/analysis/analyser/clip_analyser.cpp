/*
 * Runs the analysis of one song on the thread pool while coroutines wait for it frame by frame.
 * NewSong queues a clip, LoadNewSong clears the results and either lets OnLoad fill them or starts
 * the worker, and Publish opens them to readers. The worker fills results_, so it must be stopped
 * and waited for before they are reset or destroyed.
 */
#include "analysis/analyser/clip_analyser.h"

#include "analysis/signal/analysis_pass.h"
#include "engine/core/application.h"
#include "engine/core/thread_pool.h"

namespace hm {
namespace {

void ReportInvalidRange(const Analysis& band) {
    if (band.HasValidRange()) return;
    Log::Error(
        "Invalid range for analysis {}. Range must be within Spectrum (fftWindowSize/2 - 1) and start cannot come "
        "after end.",
        band.Data().name);
}

}  // namespace

// Waits for the worker, which would otherwise go on using results_ after its destruction.
ClipAnalyser::~ClipAnalyser() {
    StopWorker();
}

void ClipAnalyser::NewSong(AudioClipPtr clip) {
    Cancel();
    songLoaded_ = false;
    queueRoutine_ = StartCoroutine(QueueNewSong(std::move(clip)));
}

// Only asks the worker to stop and does not wait. AsyncAnalyze notices when the worker has ended,
// and returns without publishing.
void ClipAnalyser::Cancel() {
    queueRoutine_.Stop();
    stop_.request_stop();
}

const AnalysisData* ClipAnalyser::AddAnalysis(int start, int end, std::string name) {
    if (results_.Find(name)) {
        Log::Warning("Analysis with name {} already exists", name);
        return nullptr;
    }
    // A band with an invalid range is still added and returned; the range is only logged.
    Analysis& band = results_.analyses.emplace_back(start, end, std::move(name));
    band.Init(TotalFrames());
    ReportInvalidRange(band);
    return &band.Data();
}

const AnalysisData* ClipAnalyser::GetAnalysis(std::string_view name) {
    if (const Analysis* band = results_.Find(name)) return &band->Data();
    Log::Warning("Analysis with name {} was not found", name);
    return nullptr;
}

void ClipAnalyser::SetOption(bool& option, bool value) const {
    // The flags agree before the first song and once a song is published. Asking for another song
    // then clears only songLoaded_, so they differ and the change is refused. During the analysis
    // both are false, which is why the routine is asked too.
    if (analysisDone_ == songLoaded_ && !analyzeRoutine_.IsRunning()) option = value;
}

Task ClipAnalyser::QueueNewSong(AudioClipPtr clip) {
    do {
        // Waits at least one frame, and until the routine of the cancelled analysis has ended.
        co_await NextFrame{};
    } while (analyzeRoutine_.IsRunning());
    LoadNewSong(std::move(clip));
}

void ClipAnalyser::LoadNewSong(AudioClipPtr clip) {
    StopWorker();  // Deactivating the object ends the step that waits for the worker, but not the worker.
    // A stop request cannot be taken back, so the old source would stop the new analysis at once.
    stop_ = {};
    clip_ = std::move(clip);
    timing_ = {clip_->Samples(), clip_->Frequency()};
    results_.Init(timing_);
    for (const Analysis& band : results_.analyses) ReportInvalidRange(band);
    analysisDone_ = songLoaded_ = false;
    lastFrame_ = 0;

    if (OnLoad(clip_)) {
        lastFrame_ = TotalFrames();
        analysisDone_ = true;
        // This path bypasses EndOfAnalysis, so OnAnalysed is not called for results that were
        // loaded.
        Publish();
    } else {
        analyzeRoutine_ = StartCoroutine(AsyncAnalyze());
    }
}

Task ClipAnalyser::AsyncAnalyze() {
    worker_ = Global<ThreadPool>().Submit(BackGroundAnalyze(0, TotalFrames()));
    do {
        co_await NextFrame{};
    } while (worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // Rethrows here what the worker threw, and leaves worker_ without a state to wait for.
    worker_.get();
    if (stop_.stop_requested()) co_return;

    lastFrame_ = TotalFrames() - 1;
    if (calculateTempo_) results_.beatTracker.FillStart();
    EndOfAnalysis();
    // Cleared before Publish, because this coroutine is still running when OnReady is called, and
    // a listener that sets an option there would be refused.
    analyzeRoutine_ = {};
    Publish();
}

/// The work on a range of frames. It shares the clip's samples rather than copying them.
std::function<void()> ClipAnalyser::BackGroundAnalyze(int first, int end) {
    const auto audio = clip_->Decoded();
    const SampleView samples{audio->samples, clip_->Channels(), clip_->Frequency()};
    const Executor pool = [&pool = Global<ThreadPool>()](auto job) { pool.Submit(std::move(job)); };
    const auto pass = std::make_shared<AnalysisPass>(results_, samples, calculateTempo_, pool);
    // The job holds the audio because the pass has only a view of the samples, and clip_ may
    // change meanwhile. Its token belongs to the stop source of this song.
    return [audio, pass, first, end, stop = stop_.get_token()] { pass->Run(first, end, stop); };
}

void ClipAnalyser::AnalyzeUpTo(int end) {
    if (analysisDone_ || end <= lastFrame_ + 1) return;
    BackGroundAnalyze(lastFrame_ + 1, end)();
    lastFrame_ = std::min(end, TotalFrames()) - 1;
    if (end > TotalFrames()) EndOfAnalysis();
}

void ClipAnalyser::EndOfAnalysis() {
    // The beats must be complete before OnAnalysed, where a subclass may store the results.
    if (calculateTempo_) results_.beatTracker.FillEnd();
    OnAnalysed();
    analysisDone_ = true;
}

void ClipAnalyser::Publish() {
    songLoaded_ = true;
    OnReady();
}

void ClipAnalyser::StopWorker() {
    stop_.request_stop();
    // Unlike get, wait does not rethrow the job's exception, which matters in the destructor. The
    // exchange leaves worker_ empty, so a second call does nothing here.
    if (worker_.valid()) std::exchange(worker_, {}).wait();
}

}  // namespace hm
