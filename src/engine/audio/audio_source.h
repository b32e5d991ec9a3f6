#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace hm {

class Voice;

/// Plays one clip at a time, in real time whatever the time scale. It stops when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    const AudioClipPtr& Clip() const { return clip_; }
    /// Another clip stops the source.
    void SetClip(AudioClipPtr clip);

    float Volume() const { return volume_; }
    /// Kept between 0 and 1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// The speed of playback, kept between 0 and 3.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    /// Resumes a paused source. Otherwise it starts over, from the position set while it was stopped or else from the
    /// beginning. Nothing happens without a clip.
    void Play();
    /// Like `Play`, but never resumes. The source counts as playing during the delay.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    /// Does nothing unless the source is paused.
    void UnPause();
    /// False while the source is paused, but not affected by the pause of all audio.
    bool IsPlaying() const;

    /// The position being heard, in seconds. It moves smoothly, once a frame, and is 0 again after the end.
    float Time() const;
    void SetTime(float seconds);
    /// The same in samples per channel. A position set beyond the end wraps around.
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    /// The most recently heard samples, mixed down to one channel, at the source's volume.
    void GetOutputData(std::span<float> samples) const;

    void OnDisable() override;

private:
    /// The voice of a source. A copy of the source starts without one, and a voice that is let go stops.
    class Playback {
    public:
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) = delete;
        ~Playback() { Replace(nullptr); }

        void Replace(std::shared_ptr<Voice> voice);
        /// Null once the voice has finished.
        Voice* Current() const;

    private:
        std::shared_ptr<Voice> voice_;
    };

    double Position() const;
    void StartVoice(int startSample, float delaySeconds, bool paused);

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    int startSample_ = 0;
    Playback playback_;
};

}  // namespace hm
