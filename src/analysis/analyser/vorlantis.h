#pragma once

#include <string_view>
#include <vector>

#include "analysis/analyser/clip_analyser.h"
#include "engine/audio/audio_source.h"

namespace hm {

class AnalysisEventProvider;

/// The song analyser. Beyond analysing a clip, it can keep the results in a cache file, and play the clip through the
/// audio source on its object while it passes the results to the event providers.
class Vorlantis final : public ClipAnalyser {
public:
    /// The messages it sends to the components of its object.
    static constexpr std::string_view readyMessage = "OnReadyToPlay";
    static constexpr std::string_view endMessage = "OnEndOfSong";

    /// The cache file is used when both of these are set.
    bool PreCalculate() const { return preCalculate_; }
    void SetPreCalculate(bool value) { SetOption(preCalculate_, value); }
    bool StoreAnalyses() const { return storeAnalyses_; }
    void SetStoreAnalyses(bool value) { SetOption(storeAnalyses_, value); }
    /// How many frames the analysis keeps ahead of the play position, which limits the providers' look-ahead.
    int Lead() const { return lead_; }
    void SetLead(int frames) { lead_ = std::max(frames, minLeadFrames); }

    /// `Play` and `Stop` do nothing until the song is loaded.
    void Play();
    void Stop();
    void Pause() { audioSource_->Pause(); }
    void UnPause() { audioSource_->UnPause(); }
    bool IsPlaying() const { return audioSource_->IsPlaying(); }
    float Volume() const { return audioSource_->Volume(); }
    void SetVolume(float volume) { audioSource_->SetVolume(volume); }
    float Pitch() const { return audioSource_->Pitch(); }
    void SetPitch(float pitch) { audioSource_->SetPitch(pitch); }
    /// The spectrum of what is being heard.
    std::vector<float> GetSpectrum() const;

    /// The play position: in samples, and as a frame with the fraction of it that has passed.
    int SampleIndex() const { return sampleIndex_; }
    int CurrentFrame() const { return currentFrame_; }
    float Interpolation() const { return interpolation_; }

    /// The queries of the results, at the play position.
    float Bpm() const { return nextBeat_.bpm; }
    float BeatLength() const { return nextBeat_.length; }
    float TimeSeconds() const { return TimeSeconds(currentFrame_); }
    int NextBeatIndex() const { return NextBeatIndex(currentFrame_); }
    int PrevBeatIndex() const { return PrevBeatIndex(currentFrame_); }
    float BeatTimer() const { return BeatTimer(PositionAhead(0)); }
    using ClipAnalyser::BeatTimer;
    using ClipAnalyser::NextBeatIndex;
    using ClipAnalyser::PrevBeatIndex;
    using ClipAnalyser::TimeSeconds;

    void Awake() override;
    void Update() override;

private:
    static constexpr int minLeadFrames = 300;

    bool OnLoad(const AudioClipPtr& clip) override;
    void OnAnalysed() override;
    void OnReady() override;

    float PositionAhead(int frames) const { return static_cast<float>(currentFrame_ + frames) + interpolation_; }
    void Analyze();
    void EndOfSong();
    void InitializeEventProvider(AnalysisEventProvider& provider);
    void PassData();
    void PassTiming(AnalysisEventProvider& provider);
    void PassEvents(const AnalysisEventProvider& provider, int frame);
    void PassSubBeat(AnalysisEventProvider& provider, float time) const;

    Ref<AudioSource> audioSource_;
    bool preCalculate_ = false;
    bool storeAnalyses_ = false;
    int lead_ = minLeadFrames;

    int sampleIndex_ = 0;
    int currentFrame_ = 0;
    float interpolation_ = 0;
    Beat nextBeat_;
    /// The last frame whose events were passed on.
    int lastDataFrame_ = 0;
};

}  // namespace hm
