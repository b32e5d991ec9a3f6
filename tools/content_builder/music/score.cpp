/*
 * Reads the shared library and the scores from text, line by line, and converts ticks to seconds.
 * `ParseLibrary` collects sounds, tunes, riffs and beats; `ParseScore` hands a copy to a
 * `ScoreReader`, which offers each line to its readers in turn and takes what none of them claims
 * for a section. Names are looked up as they are met, so the key precedes the chords, and chords
 * and band precede the sections that use them.
 */
#include "music/score.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

namespace hm::builder {
namespace {

constexpr double shortestSeconds = 60, longestSeconds = 100;
constexpr double closingSeconds = 4.5;

const std::map<std::string, Role> roles = {{"lead", Role::lead},  {"hook", Role::hook}, {"bass", Role::bass},
                                           {"keys", Role::keys},  {"pad", Role::pad},   {"arp", Role::arp},
                                           {"drums", Role::drums}};
const std::map<std::string, SectionKind> sectionKinds = {
    {"intro", SectionKind::intro}, {"verse", SectionKind::verse}, {"build", SectionKind::build},
    {"leap", SectionKind::leap},   {"drop", SectionKind::drop},   {"bridge", SectionKind::bridge}};
// Semitones above C. Each black key has just one accepted spelling, so Eb is known and D# is not.
const std::map<std::string, int> tonics = {{"C", 0},  {"C#", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
                                           {"F#", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11}};
const std::map<std::string, Scale> scales = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},      {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"lydian", {0, 2, 4, 6, 7, 9, 11}}};
// `PlanRoute` uses this number less one as an index into its table of reaches, so a new difficulty
// needs a row there.
const std::map<std::string, int> difficulties = {{"easy", 1}, {"hard", 2}, {"expert", 3}};
const std::map<std::string, int> scenes = {{"sunset", 2001}, {"city", 2002}, {"aurora", 2003}};
const std::map<std::string, int> unlockTypes = {{"free", 0}, {"diamonds", 1}, {"advertisement", 2}};
const std::map<std::string, int> tags = {{"new", 1}, {"hot", 2}};

/// The drums that a beat may strike. A kit's own sound for one is called "kit.drum".
const std::set<std::string> drumNames = {"kick",  "snare",  "clap",  "rim",  "hat", "open",  "ride",
                                         "crash", "shaker", "conga", "bell", "tom", "floor", "riser"};

// The words after the keyword and the name. The span points into `line.words`, so the line must
// outlive it.
std::span<const std::string> Bars(const Line& line) {
    line.Word(2);
    return std::span(line.words).subspan(2);
}

// A name can't be redefined, not even by a score that reuses one from the shared library. Tunes
// and riffs share one map, so they can't share a name with each other; beats and progressions have
// their own.
template <class T>
void Define(std::map<std::string, T>& known, const Line& line, T value) {
    if (!known.emplace(line.Word(1), std::move(value)).second) {
        throw SourceError(line, fmt::format("the name '{}' is taken", line.Word(1)));
    }
}

/// Reads a tune, a riff or a beat into the library; false for any other line.
bool ReadMaterial(const Line& line, Library& library) {
    const std::string& keyword = line.Word(0);
    if (keyword == "tune" || keyword == "riff") {
        // A tune may use the seven degrees of the scale. A riff adds the octave 8 and the chord
        // symbols x and p, which only make sense against a chord.
        Phrase phrase = ParsePhrase(line, Bars(line), keyword == "tune" ? "1234567" : "12345678xp");
        phrase.followsChords = keyword == "riff";
        Define(library.phrases, line, phrase);
    } else if (keyword == "beat") {
        Beat beat;
        for (const std::string& word : Bars(line)) {
            const auto [drum, bars] = line.Setting(word);
            if (!drumNames.contains(drum)) throw SourceError(line, fmt::format("unknown drum '{}'", drum));
            // Spaces already separate the drums, so a drum's bars are separated by |. Each drum
            // has its own phrase and may repeat at its own length.
            beat[drum] = ParsePhrase(line, Split(bars, '|'), "xo");
        }
        Define(library.beats, line, beat);
    } else {
        return false;
    }
    return true;
}

/// Reads a score from top to bottom: whatever a line names must stand above it.
class ScoreReader {
public:
    // Takes the library by value, so the tunes, riffs and beats that a score defines stay private
    // to that song.
    explicit ScoreReader(Library library) : library_(std::move(library)) {}

    Score Read(const Source& source) {
        score_.place = {source.file};
        for (const Line& line : WordLines(source)) {
            // The order matters: `ReadSection` comes last because it takes the first word for a
            // kind of section, and so also has to reject unknown keywords.
            if (!ReadListing(line) && !ReadMusic(line) && !ReadMaterial(line, library_)) ReadSection(line);
            seen_.insert(line.Word(0));
        }
        // Requiring a drop ensures at least one section, which later code relies on when it takes
        // the first or last. Band, chords and key are not listed because a section can't be read
        // without a band and chords, nor chords without a key.
        for (const char* keyword : {"id", "title", "artist", "difficulty", "track", "unlock", "tempo", "drop"}) {
            if (!seen_.contains(keyword))
                throw SourceError(score_.place, fmt::format("the score has no '{}' line", keyword));
        }
        const double seconds = score_.LengthSeconds();
        if (seconds < shortestSeconds || seconds > longestSeconds) {
            throw SourceError(score_.place, fmt::format("the song lasts {:.1f} seconds, not {} to {}", seconds,
                                                        shortestSeconds, longestSeconds));
        }
        return score_;
    }

private:
    // Returns false, with nothing changed, for a keyword that is not its own, so that `Read` can
    // try the next reader. `ReadMusic` does the same.
    bool ReadListing(const Line& line) {
        const std::string& keyword = line.Word(0);
        Listing& listing = score_.listing;
        if (keyword == "id") {
            listing.id = line.Integer(line.Word(1), 1001, 1900);
        } else if (keyword == "title") {
            listing.title = line.Rest();
        } else if (keyword == "artist") {
            listing.artist = line.Rest();
        } else if (keyword == "difficulty") {
            listing.difficulty = line.Find(difficulties, line.Word(1), "difficulty");
            score_.notesPerMinute = line.Integer(line.Word(2), 30, 300);
        } else if (keyword == "track") {
            listing.scene = line.Find(scenes, line.Word(1), "track");
        } else if (keyword == "unlock") {
            listing.unlockType = line.Find(unlockTypes, line.Word(1), "way to unlock");
            // An advertisement counts as an amount of 1 and a free song as 0, both from the
            // comparison at the end.
            listing.unlockAmount =
                line.Word(1) == "diamonds" ? line.Integer(line.Word(2), 1, 100'000) : line.Word(1) == "advertisement";
        } else if (keyword == "tag") {
            listing.tag = line.Find(tags, line.Word(1), "tag");
        } else if (keyword == "offer") {
            listing.freeOffer = true;
        } else {
            return false;
        }
        return true;
    }

    bool ReadMusic(const Line& line) {
        const std::string& keyword = line.Word(0);
        if (keyword == "tempo") {
            score_.tempo = line.Number(line.Word(1), 60, 200);
        } else if (keyword == "key") {
            score_.tonic = line.Find(tonics, line.Word(1), "tonic");
            score_.scale = line.Find(scales, line.Word(2), "scale");
        } else if (keyword == "swing") {
            score_.swingTicks =
                line.Find<int>({{"8", ticksPerBeat}, {"16", ticksPerBeat / 2}}, line.Word(1), "note value");
            // The share of a swing period taken by its first half: 0.5 is straight, and 0.75 makes
            // the first half three times as long as the second.
            score_.swing = line.Number(line.Word(2), 0.5, 0.75);
        } else if (keyword == "pump") {
            score_.pump = static_cast<float>(line.Number(line.Word(1), 0, 1));
        } else if (keyword == "chords") {
            // Chord roots are stored as semitones taken from the scale, so the scale has to be set
            // by then.
            if (!seen_.contains("key")) throw SourceError(line, "the key must come before the chords");
            Define(progressions_, line, ParseProgression(line, Bars(line), score_.scale));
        } else if (keyword == "band") {
            ReadBand(line);
        } else {
            return false;
        }
        return true;
    }

    // The order of the players here fixes the order of the cells in every section line below.
    void ReadBand(const Line& line) {
        for (size_t i = 1; i < line.words.size(); ++i) {
            const auto [roleName, sound] = line.Setting(line.words[i]);
            const Role role = columns_.emplace_back(line.Find(roles, roleName, "role"));
            if (role != Role::drums) {
                score_.band[role] = line.Find(library_.sounds, sound, "sound");
                continue;
            }
            // Looked up only for the check. As other drums fall back to the shared sound, a
            // misspelt kit would otherwise go unnoticed.
            line.Find(library_.sounds, sound + ".kick", "drum");
            for (const std::string& drum : drumNames) {
                const std::string own = sound + "." + drum;
                score_.drums[drum] = line.Find(library_.sounds, library_.sounds.contains(own) ? own : drum, "drum");
            }
        }
        if (score_.drums.empty()) throw SourceError(line, "the band has no drums");
    }

    // The cells are kind, bars, chords, then one for each player. A chords cell such as main+2
    // plays the progression `main` two semitones higher.
    void ReadSection(const Line& line) {
        constexpr size_t firstColumn = 3;
        Section section{.kind = line.Find(sectionKinds, line.Word(0), "keyword")};
        if (columns_.empty() || line.words.size() != firstColumn + columns_.size()) {
            throw SourceError(line, "a section needs its bars, its chords and one cell for each player of the band");
        }
        section.tick = score_.sections.empty() ? 0 : score_.EndTick();
        // Eight bars make 384 ticks. The minimum of two leaves room for the riser of a build or
        // leap, which starts two bars before the section's end.
        section.ticks = line.Integer(line.Word(1), 2, 32) * ticksPerBar;

        const std::vector<std::string> chords = Split(line.Word(2), '+');
        section.chords = line.Find(progressions_, chords[0], "progression");
        if (chords.size() > 1) section.lift = line.Integer(chords[1], 1, 5);

        for (size_t i = 0; i < columns_.size(); ++i) {
            const std::string& cell = line.words[firstColumn + i];
            // A resting player is left out of the map altogether; the route relies on that to fall
            // back from hook to lead.
            if (cell == "-") continue;
            if (columns_[i] == Role::drums) {
                section.beat = line.Find(library_.beats, cell, "beat");
            } else {
                section.phrases[columns_[i]] = PhraseOf(line, cell);
            }
        }
        score_.sections.push_back(std::move(section));
    }

    /// The phrase that a cell names, moved by the cell's octave mark.
    Phrase PhraseOf(const Line& line, std::string cell) const {
        // The mark is cut off before the lookup, and its 12 semitones are added to each step's own
        // shift. `phrase` is a copy, so other sections that name it are unaffected.
        const int shift = cell.ends_with('\'') ? 12 : cell.ends_with(',') ? -12 : 0;
        if (shift != 0) cell.pop_back();
        Phrase phrase = line.Find(library_.phrases, cell, "phrase");
        for (Step& step : phrase.steps) step.shift += shift;
        return phrase;
    }

    Library library_;
    Score score_;
    std::map<std::string, Progression> progressions_;
    // The role of each player's cell in a section line, from left to right.
    std::vector<Role> columns_;
    // The first words of the lines read so far, each added once its line has been read without
    // error.
    std::set<std::string> seen_;
};

}  // namespace

// Swing only moves ticks inside a period, so whole periods keep the tempo. At tempo 120 with a
// period of 12 ticks and a swing of 0.6, tick 6 falls at 0.3 s instead of 0.25 s, while tick 12
// stays at 0.5 s.
double Score::Seconds(int tick) const {
    const int periods = tick / swingTicks;  // Whole ones; the swing bends the time within the last.
    const double part = static_cast<double>(tick % swingTicks) / swingTicks;
    const double swung = part < 0.5 ? 2 * part * swing : swing + (2 * part - 1) * (1 - swing);
    return (periods + swung) * swingTicks / ticksPerBeat * 60 / tempo;
}

// The extra time after the last section is where the closing chord sounds. It counts towards the
// limits on a song's length.
double Score::LengthSeconds() const {
    return Seconds(EndTick()) + closingSeconds;
}

Library ParseLibrary(const Source& phrases, const Source& sounds) {
    Library library{.sounds = ParseSounds(sounds)};
    for (const Line& line : WordLines(phrases)) {
        if (!ReadMaterial(line, library)) throw SourceError(line, "only tunes, riffs and beats can be shared");
    }
    return library;
}

Score ParseScore(const Source& source, const Library& library) {
    return ScoreReader(library).Read(source);
}

}  // namespace hm::builder
