/*
 * Plays a clip by making a `Voice` for each start and handing it to the audio system. The source
 * keeps a share of that voice, through which changes of volume, pitch, looping and pause reach the
 * sound. A seek during playback replaces the voice, while a seek on a stopped source waits in
 * `startSample_` for the next start. A finished voice counts as none.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/voice.h"
#include "engine/core/application.h"

namespace hm {
namespace {

constexpr float maxPitch = 3;

}  // namespace

void AudioSource::Playback::Replace(std::shared_ptr<Voice> voice) {
    // The audio system was handed the voice too, so letting go of it here would not be enough to
    // end it.
    if (voice_) voice_->stopped = true;
    voice_ = std::move(voice);
}

Voice* AudioSource::Playback::Current() const {
    return voice_ && !voice_->Finished() ? voice_.get() : nullptr;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Voice* voice = playback_.Current()) voice->volume = volume_;
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, maxPitch);
    if (Voice* voice = playback_.Current()) voice->pitch = pitch_;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (Voice* voice = playback_.Current()) voice->loop = loop_;
}

void AudioSource::Play() {
    // A current voice that is not playing can only be paused.
    if (playback_.Current() && !IsPlaying()) {
        UnPause();
    } else {
        PlayDelayed(0);
    }
}

void AudioSource::PlayDelayed(float seconds) {
    // The exchange uses up the saved position, so the start after this one begins at 0.
    if (clip_) StartVoice(std::exchange(startSample_, 0), seconds, /*paused=*/false);
}

void AudioSource::Stop() {
    playback_.Replace(nullptr);
    startSample_ = 0;
}

void AudioSource::Pause() {
    if (Voice* voice = playback_.Current()) voice->paused = true;
}

void AudioSource::UnPause() {
    if (Voice* voice = playback_.Current()) voice->paused = false;
}

bool AudioSource::IsPlaying() const {
    const Voice* voice = playback_.Current();
    return voice && !voice->paused;
}

float AudioSource::Time() const {
    return clip_ ? static_cast<float>(Position() / clip_->Frequency()) : 0;
}

void AudioSource::SetTime(float seconds) {
    // In double, because float cannot hold every whole number above 16,777,216, and 600 seconds at
    // 44,100 Hz are 26,460,000 samples.
    if (clip_) SetTimeSamples(static_cast<int>(static_cast<double>(seconds) * clip_->Frequency()));
}

int AudioSource::TimeSamples() const {
    return static_cast<int>(Position());
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip_ || clip_->Samples() == 0) return;
    // In a clip of 1,000 samples, 2,300 becomes 300 and 1,000 becomes 0; negative positions become
    // 0.
    samples = std::max(samples, 0) % clip_->Samples();
    if (const Voice* voice = playback_.Current()) {
        StartVoice(samples, 0, voice->paused);
    } else {
        startSample_ = samples;
    }
}

void AudioSource::GetOutputData(std::span<float> samples) const {
    std::ranges::fill(samples, 0.0f);
    if (!IsPlaying()) return;

    // A voice implies a clip, since `SetClip` stops the old voice before it swaps.
    const int channels = clip_->Channels();
    // At position 100 with room for 256, only 100 samples have been heard: they fill the end of
    // the span, and the first 156 stay silent.
    const int heard = std::min(TimeSamples(), static_cast<int>(samples.size()));
    std::vector<float> interleaved(static_cast<std::size_t>(heard) * channels);
    clip_->GetData(interleaved, TimeSamples() - heard);
    auto frame = interleaved.begin();
    for (float& sample : samples.last(heard)) {
        sample = std::accumulate(frame, frame + channels, 0.0f) * volume_ / static_cast<float>(channels);
        frame += channels;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::Position() const {
    const Voice* voice = playback_.Current();
    // After the end this gives 0, because starting the voice used up `startSample_`.
    return voice ? voice->Position() : startSample_;
}

void AudioSource::StartVoice(int startSample, float delaySeconds, bool paused) {
    auto voice = std::make_shared<Voice>(*clip_, startSample, delaySeconds);
    // The settings go in before `Play`, so the voice is never heard with others.
    voice->volume = volume_;
    voice->pitch = pitch_;
    voice->loop = loop_;
    voice->paused = paused;
    // If the audio system does not take the voice, the source ends up stopped, and any earlier
    // voice is stopped too.
    playback_.Replace(Global<AudioSystem>().Play(voice) ? voice : nullptr);
}

}  // namespace hm
