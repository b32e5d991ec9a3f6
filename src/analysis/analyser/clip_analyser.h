#pragma once

#include <future>
#include <stop_token>

#include "analysis/signal/song_analysis.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace hm {

/// Analyses one clip at a time off the main thread, and answers questions about the results.
///
/// The results belong to the worker while it runs: read them only when `SongLoaded`. References to them stay valid,
/// and show each new song in turn. Times are in frames unless they say otherwise.
class ClipAnalyser : public Component {
public:
    ~ClipAnalyser() override;

    /// Asks for the analysis of a clip, giving up any earlier one that is not finished.
    void NewSong(AudioClipPtr clip);
    /// Gives up the clip that is waiting or being analysed; nothing is published for it.
    void Cancel();

    bool SongLoaded() const { return songLoaded_; }
    bool AnalysisDone() const { return analysisDone_; }
    bool CalculateTempo() const { return calculateTempo_; }
    void SetCalculateTempo(bool value) { SetOption(calculateTempo_, value); }

    ClipTiming Timing() const { return timing_; }
    int TotalFrames() const { return timing_.TotalFrames(); }
    int TotalSamples() const { return TotalFrames() * frameSpacing; }
    /// In seconds.
    float FrameLength() const { return timing_.FrameSeconds(); }
    float TimeSeconds(int frame) const { return static_cast<float>(frame) * FrameLength(); }
    /// The last frame whose results are in.
    int LastFrame() const { return lastFrame_; }

    const AnalysisData& Low() const { return results_.Band(OnsetType::Low); }
    const AnalysisData& Mid() const { return results_.Band(OnsetType::Mid); }
    const AnalysisData& High() const { return results_.Band(OnsetType::High); }
    const AnalysisData& All() const { return results_.Band(OnsetType::All); }
    /// Adds a band for the songs to come. Null, with a warning, when the name is taken.
    const AnalysisData* AddAnalysis(int start, int end, std::string name);
    /// Null, with a warning, when there is no such band.
    const AnalysisData* GetAnalysis(std::string_view name);

    ReadOnlyDictionary<int, Beat>& Beats() const { return results_.beatTracker.Beats(); }
    int IsBeat(int frame, int min = 0) const { return results_.beatTracker.IsBeat(frame, min); }
    Beat NextBeat(int frame) const { return results_.beatTracker.NextBeat(frame); }
    Beat PrevBeat(int frame) const { return results_.beatTracker.PrevBeat(frame); }
    int NextBeatIndex(int frame) const { return results_.beatTracker.NextBeatIndex(frame); }
    int PrevBeatIndex(int frame) const { return results_.beatTracker.PrevBeatIndex(frame); }
    float BeatTimer(float time) const { return results_.beatTracker.BeatTimer(time); }

    ReadOnlyDictionary<int, float>& Changes() const { return results_.segmenter.Changes(); }
    bool IsChange(int frame) const { return results_.segmenter.IsChange(frame); }
    float NextChange(int frame) const { return results_.segmenter.NextChange(frame); }
    float PrevChange(int frame) const { return results_.segmenter.PrevChange(frame); }
    int NextChangeIndex(int frame) const { return results_.segmenter.NextChangeIndex(frame); }
    int PrevChangeIndex(int frame) const { return results_.segmenter.PrevChangeIndex(frame); }

    void OnApplicationQuit() override { Cancel(); }

protected:
    /// A clip is being loaded and the results are empty. Returns true after filling them in some other way.
    virtual bool OnLoad(const AudioClipPtr& /*clip*/) { return false; }
    /// The last frame has been analysed and the beat list finished.
    virtual void OnAnalysed() {}
    /// `SongLoaded` has just become true.
    virtual void OnReady() {}

    /// Options cannot change between the request for a song and its results.
    void SetOption(bool& option, bool value) const;
    /// Analyses on the main thread whatever the worker has left undone before the frame `end`.
    void AnalyzeUpTo(int end);

    SongAnalysis& Results() { return results_; }
    const AudioClipPtr& Clip() const { return clip_; }

private:
    Task QueueNewSong(AudioClipPtr clip);
    void LoadNewSong(AudioClipPtr clip);
    Task AsyncAnalyze();
    std::function<void()> BackGroundAnalyze(int first, int end);
    void EndOfAnalysis();
    void Publish();
    void StopWorker();

    SongAnalysis results_;
    AudioClipPtr clip_;
    ClipTiming timing_;
    int lastFrame_ = 0;
    bool calculateTempo_ = true;
    bool analysisDone_ = false;
    bool songLoaded_ = false;

    Coroutine queueRoutine_;
    Coroutine analyzeRoutine_;
    std::stop_source stop_;
    std::future<void> worker_;
};

}  // namespace hm
