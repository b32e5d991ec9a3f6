#pragma once

#include "audio/sound.h"
#include "music/notation.h"

namespace hm::builder {

/// What a player does in the band, which settles register and place in the mix. The lead sings the verses and the
/// hook the drops; the chart follows those two.
enum class Role { lead, hook, bass, keys, pad, arp, drums };

/// A leap is a build whose last bar is left open for a gap jump.
enum class SectionKind { intro, verse, build, leap, drop, bridge };

/// A drum pattern: a phrase for each drum, by name.
using Beat = std::map<std::string, Phrase>;

/// The riffs, beats and sounds that every score may use.
struct Library {
    std::map<std::string, Phrase> phrases;
    std::map<std::string, Beat> beats;
    Sounds sounds;
};

/// One line of the arrangement.
struct Section {
    SectionKind kind = SectionKind::verse;
    int tick = 0;
    int ticks = 0;
    Progression chords;
    int lift = 0;  ///< Semitones above the song's key.
    std::map<Role, Phrase> phrases;
    Beat beat;

    int EndTick() const { return tick + ticks; }
};

/// What the song list says of a song. The numbers are those of the song table.
struct Listing {
    int id = 0;
    std::string title, artist;
    int difficulty = 0;
    int scene = 0;
    int unlockType = 0, unlockAmount = 0;
    int tag = 0;
    bool freeOffer = false;
};

/// A song as written.
struct Score {
    Place place;
    Listing listing;
    int notesPerMinute = 0;  ///< The most that the chart may ask for.

    double tempo = 0;
    int tonic = 0;  ///< Semitones above C.
    Scale scale{};
    int swingTicks = ticksPerBeat;  ///< The span whose first half is stretched,
    double swing = 0.5;             ///< and the share of it which that half then takes.
    float pump = 0;                 ///< How far the band ducks under the kick drum.

    std::map<Role, Sound> band;
    Sounds drums;
    std::vector<Section> sections;

    /// The moment of a tick in the audio, with the swing.
    double Seconds(int tick) const;
    /// Where the arrangement ends and the closing chord is struck.
    int EndTick() const { return sections.back().EndTick(); }
    double LengthSeconds() const;
};

Library ParseLibrary(const Source& phrases, const Source& sounds);
Score ParseScore(const Source& source, const Library& library);

}  // namespace hm::builder
