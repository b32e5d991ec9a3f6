#pragma once

#include "source/source_text.h"

namespace hm::builder {

enum class Wave { sine, triangle, saw, square, noise, sample };

/// One strand of a sound: an oscillator or a sound font's instrument, through a filter and an envelope. Times are in
/// seconds, pitches in semitones, frequencies in hertz. docs/content.md explains each setting.
struct Layer {
    Wave wave = Wave::sine;
    std::vector<float> notes;  ///< Fixed pitches, one after another. Without any, the layer plays the note asked for.
    float every = 0, at = 0, length = 0, gain = 1;
    float pitch = 0, bend = 0, bendTime = 0.03f, vibrato = 0;
    float voices = 1, detune = 0, width = 0.5f, ratio = 1, fm = 0;
    float attack = 0.002f, decay = 0.2f, sustain = 1, release = 0.06f, swell = 0;
    float cutoff = 19000, open = 0, close = 0.15f, resonance = 0, highpass = 20, drive = 0;
    float bank = 0, program = 0;
};

/// An instrument, a drum or a sound effect.
struct Sound {
    std::vector<Layer> layers;
    std::string definition;  ///< The layers as written, which is all that its rendering depends on.
};

using Sounds = std::map<std::string, Sound>;

Sounds ParseSounds(const Source& source);

}  // namespace hm::builder
