#include "music/performance.h"

#include <algorithm>

namespace hm::builder {
namespace {

constexpr int ticksPerChord = ticksPerBar / 2;
constexpr int sixteenth = ticksPerBeat / 4;
constexpr int closingTicks = 6 * ticksPerBeat;

/// The lowest pitch of a tune's tonic, of a chord's tones, and of a riff's root.
constexpr int tuneFloor = 60, chordFloor = 53, bassFloor = 31, guitarFloor = 43, arpFloor = 57;

/// The pitch of that name in the octave from `floor` up.
int Above(int floor, int pitch) {
    return floor + ((pitch - floor) % 12 + 12) % 12;
}

float SectionLevel(SectionKind kind) {
    switch (kind) {
        case SectionKind::drop: return 1;
        case SectionKind::build:
        case SectionKind::leap: return 0.85f;
        default: return 0.8f;
    }
}

/// The steps of a phrase, repeated from the tick `start` and cut off at the tick `end`.
std::vector<Step> Repeat(const Phrase& phrase, int start, int end) {
    std::vector<Step> steps;
    for (int origin = start; origin < end; origin += phrase.ticks) {
        for (Step step : phrase.steps) {
            step.tick += origin;
            step.ticks = std::min(step.ticks, end - step.tick);
            if (step.ticks > 0) steps.push_back(step);
        }
    }
    return steps;
}

/// The tick at which a player falls silent. In a leap's last bar only the harmony goes on.
int LastTick(const Section& section, Role role) {
    const bool stops = section.kind == SectionKind::leap && role != Role::pad && role != Role::arp;
    return stops ? section.EndTick() - ticksPerBar + (role == Role::drums ? 1 : 2 * ticksPerBeat) : section.EndTick();
}

const Chord& ChordAt(const Section& section, int tick) {
    return section.chords[(tick - section.tick) / ticksPerChord % section.chords.size()];
}

/// The semitones from a chord's root up to a degree: the chord's own tone where it has one, else the scale's.
int Interval(const Chord& chord, int degree, const Scale& scale) {
    const auto inScale = [&](int likely, int otherwise) {
        return std::ranges::count(scale, (chord.root + likely) % 12) > 0 ? likely : otherwise;
    };
    switch (degree) {
        case 2: return inScale(2, 1);
        case 3: return chord.tones[1];
        case 4: return inScale(5, 6);
        case 5: return chord.tones[2];
        case 6: return inScale(9, 8);
        case 7: return chord.tones.size() > 3 && chord.tones[3] < 12 ? chord.tones[3] : inScale(10, 11);
        case 8: return 12;
        default: return 0;
    }
}

class Band {
public:
    explicit Band(const Score& score) : score_(score) {}

    Performance Play() {
        for (const Section& section : score_.sections) {
            for (const auto& [role, phrase] : section.phrases) PlayPhrase(section, role, phrase);
            PlayBeat(section);
            MarkEdges(section);
        }
        Close();
        for (auto& [drum, strokes] : played_.drums) std::ranges::stable_sort(strokes, {}, &Note::tick);
        return played_;
    }

private:
    void PlayPhrase(const Section& section, Role role, const Phrase& phrase) {
        for (Step step : Repeat(phrase, section.tick, LastTick(section, role))) {
            if (!phrase.followsChords) {
                const int tonic = Above(role == Role::bass ? bassFloor : tuneFloor, score_.tonic) + section.lift;
                AddNote(section, role, step, tonic + score_.scale[step.symbol - '1']);
                continue;
            }
            // A riff's note that is held across a change of chord is struck again on the new chord.
            for (const int end = step.tick + step.ticks; step.tick < end; step.tick += step.ticks) {
                const Chord& chord = ChordAt(section, step.tick);
                int change = (step.tick / ticksPerChord + 1) * ticksPerChord;
                while (change < end && ChordAt(section, change) == chord) change += ticksPerChord;
                step.ticks = std::min(change, end) - step.tick;
                PlayOnChord(section, role, step, chord);
            }
        }
    }

    void PlayOnChord(const Section& section, Role role, const Step& step, const Chord& chord) {
        const int root = score_.tonic + section.lift + chord.root;
        if (step.symbol == 'x') {
            // Folding every chord into the same octave moves each voice as little as possible.
            for (int tone : chord.tones) AddNote(section, role, step, Above(chordFloor, root + tone));
        } else if (step.symbol == 'p') {
            for (int tone : {0, chord.tones[2], 12}) AddNote(section, role, step, Above(guitarFloor, root) + tone);
        } else {
            const int floor = role == Role::bass ? bassFloor : role == Role::keys ? chordFloor : arpFloor;
            AddNote(section, role, step, Above(floor, root) + Interval(chord, step.symbol - '0', score_.scale));
        }
    }

    void AddNote(const Section& section, Role role, const Step& step, int pitch) {
        const float accent = step.tick % (2 * sixteenth) == 0 ? 1 : 0.88f;
        played_.parts[role].push_back({step.tick, step.ticks, pitch + step.shift, accent * SectionLevel(section.kind)});
    }

    void PlayBeat(const Section& section) {
        for (const auto& [drum, phrase] : section.beat) {
            for (const Step& step : Repeat(phrase, section.tick, LastTick(section, Role::drums))) {
                Strike(drum, step.tick, SectionLevel(section.kind) * (step.symbol == 'x' ? 1 : 0.45f));
            }
        }
    }

    /// A cymbal opens a drop, a roll and a riser end a build, and a fill ends any other section with drums.
    void MarkEdges(const Section& section) {
        const int end = section.EndTick();
        if (section.kind == SectionKind::drop) {
            for (int tick = section.tick; tick < end; tick += 4 * ticksPerBar) {
                Strike("crash", tick, tick == section.tick ? 1 : 0.6f);
            }
        }
        if (section.kind == SectionKind::build || section.kind == SectionKind::leap) {
            const int rollEnd = section.kind == SectionKind::leap ? end - ticksPerBar : end;
            const int rollStart = rollEnd - ticksPerBar;
            for (int tick = rollStart; tick < rollEnd; tick += (tick < rollStart + ticksPerChord ? 2 : 1) * sixteenth) {
                Strike("snare", tick, 0.2f + 0.45f * (tick - rollStart) / ticksPerBar);
            }
            if (section.kind == SectionKind::leap) Strike("crash", rollEnd, 0.8f);
            played_.drums["riser"].push_back({.tick = end - 2 * ticksPerBar, .ticks = 2 * ticksPerBar});
        } else if (!section.beat.empty()) {
            Strike("tom", end - 2 * sixteenth, 0.7f);
            Strike("floor", end - sixteenth, 0.7f);
        }
    }

    /// Everyone who played the last section ends on the tonic, the tune in the octave nearest to where it was.
    void Close() {
        Section closing = score_.sections.back();
        closing.tick = score_.EndTick();
        const Chord home{0, {0, score_.scale[2], score_.scale[4]}};
        for (const auto& [role, phrase] : closing.phrases) {
            Step step{closing.tick, closingTicks, role == Role::keys || role == Role::pad ? 'x' : '1'};
            if (role != Role::lead && role != Role::hook) {
                PlayOnChord(closing, role, step, home);
            } else if (!played_.parts[role].empty()) {
                AddNote(closing, role, step, Above(played_.parts[role].back().pitch - 6, score_.tonic + closing.lift));
            }
        }
        Strike("kick", closing.tick, 1);
        Strike("crash", closing.tick, 1);
    }

    /// A drum is struck once at a time, as hard as the hardest stroke asked for.
    void Strike(const std::string& drum, int tick, float level) {
        std::vector<Note>& strokes = played_.drums[drum];
        const auto same = std::ranges::find(strokes, tick, &Note::tick);
        if (same == strokes.end()) {
            strokes.push_back({.tick = tick, .ticks = sixteenth, .level = level});
        } else {
            same->level = std::max(same->level, level);
        }
    }

    const Score& score_;
    Performance played_;
};

}  // namespace

Performance Perform(const Score& score) {
    return Band(score).Play();
}

}  // namespace hm::builder
