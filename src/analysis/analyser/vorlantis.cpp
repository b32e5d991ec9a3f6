/*
 * Plays an analysed song and turns its results into events that follow the play position. Each
 * Update converts the position of the audio source into a frame and a fraction, then gives the
 * live providers the timing, followed by the events of each frame reached since the last update.
 * Every provider has its own look-ahead, which is added to the frame. On loading, stored results
 * can take the place of an analysis, and a new analysis can be stored in turn.
 */
#include "analysis/analyser/vorlantis.h"

#include "analysis/analyser/analysis_event_provider.h"
#include "analysis/cache/diy_song_data.h"
#include "analysis/signal/spectrum_fft.h"
#include "analysis/signal/util.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

/// Onsets are found this long after their frame, so the providers cannot look all the way to the lead.
constexpr int lookAheadMarginFrames = 25;

void ForEachProvider(const std::function<void(AnalysisEventProvider&)>& visit) {
    // A copy, because listeners may enable and disable providers.
    const auto providers = Global<AnalysisEventProvider::Registry>().eventProviders;
    // Asked for each provider just before its visit, because an earlier visit may have destroyed
    // or disabled it.
    for (const auto& provider : providers) {
        if (provider && provider->IsLive()) visit(*provider);
    }
}

}  // namespace

void Vorlantis::Awake() {
    audioSource_ = Object().GetOrAdd<AudioSource>();
    // Reaches providers that are enabled while a song is already loaded; OnReady takes care of
    // those enabled before.
    Global<AnalysisEventProvider::Registry>().OnEventProviderEnabled.Connect(this, &Vorlantis::InitializeEventProvider);
}

void Vorlantis::Play() {
    if (!SongLoaded()) return;
    // Events go on with the frame after the current one; frames before it are not caught up.
    lastDataFrame_ = currentFrame_;
    audioSource_->Play();
}

void Vorlantis::Stop() {
    if (SongLoaded()) audioSource_->Stop();
}

std::vector<float> Vorlantis::GetSpectrum() const {
    std::vector<float> samples(windowSamples);
    audioSource_->GetOutputData(samples);
    // The transform works in place: the samples go in and their spectrum comes out in the same
    // vector.
    SpectrumFFT<float>().RealFFT(samples, true);
    return Util::SpectrumMagnitude(samples);
}

bool Vorlantis::OnLoad(const AudioClipPtr& clip) {
    audioSource_->SetClip(clip);
    currentFrame_ = lastDataFrame_ = 0;
    if (preCalculate_) {
        lead_ = minLeadFrames;
    } else {
        // This outlasts the song: to use the cache later, StoreAnalyses has to be set again along
        // with PreCalculate.
        storeAnalyses_ = false;
    }
    if (!storeAnalyses_) return false;

    const auto stored = DIYSongData::Deserialize(App().Env().dataFolder, clip->name);
    // A stored analysis with another number of frames is treated like a missing one. The check
    // comes before Restore, so the results are still empty when the new analysis starts.
    if (!stored || stored->length != TotalFrames()) return false;
    stored->Restore(Results());
    return true;
}

void Vorlantis::OnAnalysed() {
    if (!preCalculate_ || !storeAnalyses_) return;
    // A failed write costs only the cache file: the results in memory are published all the same.
    if (const auto error = DIYSongData::Of(Results(), Clip()->name).Serialize(App().Env().dataFolder)) {
        Log::Warning("Cannot store the analysis of {}: {}", Clip()->name, error.message());
    }
}

void Vorlantis::OnReady() {
    // Providers learn of the song before the object's components get the message, which may start
    // playback.
    ForEachProvider([this](auto& provider) { InitializeEventProvider(provider); });
    // A listener may already have asked for another song.
    if (SongLoaded()) Object().SendMessage(readyMessage);
}

void Vorlantis::Update() {
    if (!SongLoaded() || !audioSource_->Clip()) return;

    sampleIndex_ = audioSource_->TimeSamples();
    // The maximum keeps an empty clip from dividing by zero.
    const float progress = static_cast<float>(sampleIndex_) / static_cast<float>(std::max(TotalSamples(), 1));
    const float position = progress * static_cast<float>(TotalFrames());
    currentFrame_ = static_cast<int>(position);
    // The song counts as over when its last frame begins: with 1,000 frames, at frame 999. An
    // empty clip ends at once.
    if (currentFrame_ >= TotalFrames() - 1) {
        EndOfSong();
        return;
    }
    // A position of 10.25 is frame 10 with an interpolation of 0.25.
    interpolation_ = position - static_cast<float>(currentFrame_);
    nextBeat_ = NextBeat(currentFrame_);
    Analyze();
    PassData();
}

void Vorlantis::Analyze() {
    if (AnalysisDone()) return;
    if (preCalculate_) lead_ += minLeadFrames;
    AnalyzeUpTo(currentFrame_ + lead_ + minLeadFrames);
}

void Vorlantis::EndOfSong() {
    // Stopping comes first, so that a listener which starts playback again is not cut off.
    Stop();
    Object().SendMessage(endMessage);
}

void Vorlantis::InitializeEventProvider(AnalysisEventProvider& provider) {
    // Providers enabled before the song is ready are passed over here and reached later through
    // OnReady.
    if (!SongLoaded()) return;
    provider.offset = 0;
    provider.onNewSong.Emit(Clip()->name, TotalFrames());
    provider.totalFrames = TotalFrames();
}

void Vorlantis::PassData() {
    ForEachProvider([this](auto& provider) { PassTiming(provider); });
    // One update may span several frames. From 40 to 43 it passes 41, 42 and 43, which a provider
    // with an offset of 10 receives as 51, 52 and 53.
    for (int frame = lastDataFrame_ + 1; frame <= currentFrame_; ++frame) {
        ForEachProvider([&](auto& provider) {
            PassEvents(provider, provider.offset + frame);
            provider.offset = provider.targetOffset;
        });
        lastDataFrame_ = frame;
    }
}

void Vorlantis::PassTiming(AnalysisEventProvider& provider) {
    // With a lead of 300 frames the look-ahead ends at 275.
    provider.targetOffset = std::clamp(provider.targetOffset, 0, lead_ - lookAheadMarginFrames);
    provider.currentFrame = currentFrame_;
    provider.interpolation = interpolation_;

    if (provider.offset == provider.targetOffset) PassSubBeat(provider, PositionAhead(provider.offset));
    // Catches up after the target was raised. Going from 0 to 3 at frame 100, with 99 passed
    // before, sends 100, 101 and 102 here, and PassData goes on with 103. After a lowered target
    // neither this loop nor the line above does anything, and the offset just drops.
    for (; provider.offset < provider.targetOffset; ++provider.offset) {
        PassSubBeat(provider, PositionAhead(provider.offset));
        PassEvents(provider, currentFrame_ + provider.offset);
    }
    provider.offset = provider.targetOffset;

    const int frame = currentFrame_ + provider.offset;
    provider.timingUpdate.Emit(frame, interpolation_, NextBeat(frame).length,
                               BeatTimer(PositionAhead(provider.offset)));
}

void Vorlantis::PassEvents(const AnalysisEventProvider& provider, int frame) {
    provider.onFrameChanged.Emit(frame, LastFrame());
    for (const auto band : {OnsetType::Low, OnsetType::Mid, OnsetType::High, OnsetType::All}) {
        const auto onset = Results().Band(band).GetOnset(frame);
        if (StrengthOf(onset) > 0) provider.onOnset.Emit(band, *onset);
    }
    if (IsBeat(frame) == 1) provider.onBeat.Emit(NextBeat(frame));
    if (IsChange(frame)) provider.onChange.Emit(frame, NextChange(frame));
}

// Compares the beat timer with its value at the provider's previous call to find what was crossed
// between them.
void Vorlantis::PassSubBeat(AnalysisEventProvider& provider, float time) const {
    const float timer = BeatTimer(time);
    const Beat beat = PrevBeat(static_cast<int>(std::ceil(time)));
    // A timer that has gone back, say from 0.95 to 0.05, means that a new beat has begun.
    if (provider.lastBeatTime > timer) provider.onSubBeat.Emit(beat, 0);
    // The weightier subdivision comes first when one frame crosses several.
    for (const int quarter : {2, 1, 3}) {
        const float start = static_cast<float>(quarter) / 4;
        // From 0.2 to 0.6 the timer crosses 0.5 and 0.25, so quarter 2 is sent and then quarter 1.
        if (timer >= start && provider.lastBeatTime < start) provider.onSubBeat.Emit(beat, quarter);
    }
    provider.lastBeatTime = timer;
}

}  // namespace hm
