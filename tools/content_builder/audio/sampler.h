#pragma once

#include <filesystem>
#include <memory>

#include <fluidsynth.h>

#include "audio/audio.h"

namespace hm::builder {

/// Plays single, dry notes of a sound font through FluidSynth.
class Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundFont);

    /// `frames` frames of a note whose key is let go after `heldFrames`.
    Audio Play(int bank, int program, int pitch, size_t heldFrames, size_t frames);

private:
    void Render(Frame* frames, size_t count);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0;
};

}  // namespace hm::builder
