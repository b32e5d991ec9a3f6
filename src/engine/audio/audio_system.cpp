/*
 * Each frame the mixer follows the device's clock if one is open, and the unscaled frame time
 * otherwise.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace hm {

AudioSystem::AudioSystem() {
    App().At(Phase::Input).Connect(this, &AudioSystem::Advance);
    App().onPause.Connect(this, &AudioSystem::HoldOrRelease);
    HoldOrRelease();
}

bool AudioSystem::OpenDevice() {
    if (!device_) device_ = SoundDevice::Open(mixer_);
    return device_ != nullptr;
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    HoldOrRelease();
}

void AudioSystem::HoldOrRelease() {
    // Either reason is enough to hold the mixer, so a return from the background does not end a
    // pause set through SetPaused.
    mixer_.SetPaused(paused_ || App().IsPaused());
}

void AudioSystem::Advance() {
    if (device_) {
        mixer_.Follow(SoundDevice::Now());
    } else {
        mixer_.MixSilently(Time::UnscaledDelta());
    }
}

}  // namespace hm
