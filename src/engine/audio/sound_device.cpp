#include "engine/audio/sound_device.h"

#include <chrono>

#include <SDL.h>
#include <dlfcn.h>

namespace hm {
namespace {

constexpr int bufferFrames = 512;

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)}, SoundDevice::Now());
}

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// The Linux sound library writes every failure to find a card straight to the terminal, a dozen lines on a machine
/// without sound. Its handler is set before the device layer loads it; the library stays loaded, so that the layer
/// gets the same copy.
void QuietenSoundLibrary() {
    static const bool done = [] {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        const auto setHandler =
            library ? reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
        if (setHandler) setHandler(IgnoreSoundLibraryError);
        return true;
    }();
    (void)done;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Mixer& mixer) {
    QuietenSoundLibrary();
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
