#include "engine/audio/sound_device.h"

#include <chrono>

#include <SDL.h>

namespace hm {
namespace {

constexpr int bufferFrames = 512;

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)}, SoundDevice::Now());
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;

    const SDL_AudioSpec wanted{.freq = mixerFrequency,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    // The dummy driver plays to nobody and runs up to 5 % fast: the frame clock does that job better.
    const bool dummy = std::string_view(SDL_GetCurrentAudioDriver()) == "dummy";
    const SDL_AudioDeviceID id = dummy ? 0 : SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<SoundDevice>(id);
}

double SoundDevice::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SoundDevice::~SoundDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace hm
