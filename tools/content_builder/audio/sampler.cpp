/*
 * Renders single notes with one synth that is kept between calls. Each note is played on channel
 * 0, released, and then silenced before Play returns, so the next one starts without its remains.
 */
#include "audio/sampler.h"

#include <mutex>

#include <fmt/format.h>

namespace hm::builder {
namespace {

constexpr int velocity = 110;
/// FluidSynth starts and stops notes only between blocks of this many frames.
constexpr size_t blockFrames = 64;

/// FluidSynth sets up its shared tables without a lock of its own.
std::mutex setUp;

// Rounds up: 64 frames stay 64, 65 become 128.
size_t WholeBlocks(size_t frames) {
    return (frames + blockFrames - 1) / blockFrames * blockFrames;
}

}  // namespace

Sampler::Sampler(const std::filesystem::path& soundFont) {
    // Held until the constructor ends, so samplers made on several threads are set up one at a
    // time.
    const std::scoped_lock lock(setUp);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRateHz);
    fluid_settings_setint(settings_.get(), "synth.polyphony", 32);
    for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings_.get(), feature, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    // A synth that could not be made is reported like a font that could not be loaded.
    font_ = synth_ ? fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0) : FLUID_FAILED;
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont.string());
}

Audio Sampler::Play(int bank, int program, int pitch, size_t heldFrames, size_t frames) {
    if (fluid_synth_program_select(synth_.get(), 0, font_, bank, program) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("the sound font has no program {} in bank {}", program, bank));
    }
    const size_t held = WholeBlocks(heldFrames);
    // The extra block takes the output after the sounds are cut off, and the resize drops it
    // together with the rounding. The held part must fit in the rounded length, because the
    // released part is the unsigned difference of the two.
    Audio audio(WholeBlocks(frames) + blockFrames);
    fluid_synth_noteon(synth_.get(), 0, pitch, velocity);
    Render(audio.data(), held);
    fluid_synth_noteoff(synth_.get(), 0, pitch);
    Render(audio.data() + held, audio.size() - blockFrames - held);
    fluid_synth_all_sounds_off(synth_.get(), 0);
    Render(audio.data() + audio.size() - blockFrames, blockFrames);
    audio.resize(frames);
    return audio;
}

void Sampler::Render(Frame* frames, size_t count) {
    // Both channels write to the same memory, left from float 0 and right from float 1, each in
    // steps of two, which fills the x and y of each frame.
    fluid_synth_write_float(synth_.get(), static_cast<int>(count), frames, 0, 2, frames, 1, 2);
}

}  // namespace hm::builder
