#pragma once

#include <array>
#include <span>

#include "source/source_text.h"

namespace hm::builder {

/// Music is counted in ticks, fine enough for both sixteenths and triplets. Every bar has four beats.
constexpr int ticksPerBeat = 12;
constexpr int ticksPerBar = 4 * ticksPerBeat;

/// The semitones of a scale's seven degrees above its tonic.
using Scale = std::array<int, 7>;

/// One written note, chord or drum stroke.
struct Step {
    int tick = 0;
    int ticks = 0;
    char symbol = 0;
    int shift = 0;  ///< Semitones added by sharps, flats and octave marks.
};

/// Some bars of steps, which repeat for as long as a section lasts.
struct Phrase {
    int ticks = 0;
    std::vector<Step> steps;
    bool followsChords = false;  ///< Its degrees count from each chord's root instead of from the tonic.
};

/// A chord, in semitones: its root above the tonic, and its root, third, fifth and any further tones above the root.
struct Chord {
    int root = 0;
    std::vector<int> tones;

    bool operator==(const Chord&) const = default;
};

/// A chord for every half bar.
using Progression = std::vector<Chord>;

/// Reads one bar from each word. A bar's steps share it evenly; each is one of `symbols`, a rest (.) or a tie (-).
Phrase ParsePhrase(const Line& line, std::span<const std::string> bars, std::string_view symbols);

/// Reads one bar from each word: a Roman numeral, or two with a comma between them.
Progression ParseProgression(const Line& line, std::span<const std::string> bars, const Scale& scale);

}  // namespace hm::builder
