#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/core/ref.h"

namespace hm {

/// The application's sound, reached as `Global<AudioSystem>()`. Until a device is opened, and when there is none, the
/// mixer runs off the frame clock. Nothing sounds while the application is in the background.
class AudioSystem : public Tracked {
public:
    AudioSystem();

    /// False when the machine has no sound output, which is no error.
    bool OpenDevice();

    bool Paused() const { return paused_; }
    /// Holds every source where it is, including those that are started during the pause.
    void SetPaused(bool paused);

    /// False when too many voices are playing.
    bool Play(std::shared_ptr<Voice> voice) { return mixer_.Add(std::move(voice)); }

private:
    void HoldOrRelease();
    void Advance();

    bool paused_ = false;
    Mixer mixer_;
    std::unique_ptr<SoundDevice> device_;  // After the mixer, so that its thread ends first.
};

}  // namespace hm
