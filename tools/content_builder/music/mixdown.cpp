/*
 * Renders a performance to audio and sums it into one mix. The drums go in first and are levelled
 * as a group; then each part is rendered alone in a reused buffer, shaped, levelled and added both
 * to the dry mix and, scaled, to a hall buffer that is reverberated once at the end. `MixInputs`
 * walks the same score and notes as text, so a score field newly read by `MixDown` has to be added
 * there too.
 */
#include "music/mixdown.h"

#include <fmt/format.h>

#include "audio/effects.h"

namespace hm::builder {
namespace {

constexpr float songLoudnessDb = -14;
constexpr float drumLoudnessDb = -19.5f;
/// An MP3's decoded peaks overshoot those that went in.
constexpr float ceiling = 0.74f;
/// Every note ends a little early, so that the next is heard to begin.
constexpr double breathSeconds = 0.03;

/// A player's place in the mix.
struct Channel {
    // A `pan` of -0.2 scales a frame's two channels by 1.2 and 0.8. `ducking` is multiplied by the
    // score's pump, and an `echo` of 0 skips that effect.
    float loudnessDb, lowCutHz, pan, echo, reverb, ducking;
};

// Every role that can have a part needs a row, as `MixDown` looks it up with `at`. Drums have none
// because they arrive in a map of their own.
const std::map<Role, Channel> channels = {
    {Role::lead, {-20.5f, 160, 0, 0.22f, 0.26f, 0.15f}},
    {Role::hook, {-19, 160, 0, 0.2f, 0.28f, 0.25f}},
    {Role::bass, {-22, 30, 0, 0, 0, 0.9f}},
    {Role::keys, {-25.5f, 130, -0.2f, 0, 0.25f, 0.8f}},
    {Role::pad, {-27.5f, 170, 0, 0, 0.5f, 1}},
    {Role::arp, {-27.5f, 220, 0.3f, 0.3f, 0.35f, 0.7f}},
};

void Record(Audio& track, const Score& score, const Sound& sound, std::span<const Note> notes, Synth& synth) {
    std::map<std::pair<int, size_t>, Audio> takes;  // Music repeats itself: each pitch and length is rendered once.
    for (const Note& note : notes) {
        const double start = score.Seconds(note.tick);
        // Both ends go through `Seconds`, so swing counts in the length. A plain beat at 120 lasts
        // 0.5 s and is held for 0.47 s; very short notes are still held for 0.03 s.
        const double held = std::max(breathSeconds, score.Seconds(note.tick + note.ticks) - start - breathSeconds);
        // Lengths are rounded to 5 ms, so 0.47 s becomes 94. Level stays out of the key because it
        // is applied when the take is mixed in.
        Audio& take = takes[{note.pitch, std::lround(held * 200)}];
        if (take.empty()) take = synth.Play(sound, note.pitch, held);
        MixInto(track, take, note.level, FrameCount(start));
    }
}

std::string Describe(const Sound& sound, std::span<const Note> notes) {
    std::string text = sound.definition;
    for (const Note& note : notes) text += fmt::format(";{} {} {} {}", note.tick, note.ticks, note.pitch, note.level);
    return text + "\n";
}

int IntroTicks(const Score& score) {
    return score.sections[0].kind == SectionKind::intro ? score.sections[0].ticks : 0;
}

}  // namespace

Audio MixDown(const Score& score, const Performance& performance, Synth& synth) {
    const size_t frames = FrameCount(score.LengthSeconds());
    const double beatSeconds = score.Seconds(ticksPerBeat);
    std::vector<double> kicks;
    for (const Note& kick : performance.drums.at("kick")) kicks.push_back(score.Seconds(kick.tick));

    Audio mix(frames), hall(frames), track(frames);
    for (const auto& [drum, strokes] : performance.drums) {
        // The kick goes straight into the mix and the other drums into `track`, which keeps the
        // kick out of the hall.
        Record(drum == "kick" ? mix : track, score, score.drums.at(drum), strokes, synth);
    }
    MixInto(mix, track, 1);
    // Only drums are in the mix at this point, so the gain is measured on the whole kit. It must
    // come before the parts.
    const float drumGain = FromDecibels(drumLoudnessDb - Loudness(mix));
    Amplify(mix, drumGain);
    MixInto(hall, track, 0.16f * drumGain);

    for (const auto& [role, notes] : performance.parts) {
        const Channel& channel = channels.at(role);
        track.assign(frames, {});
        // Filter, echo and ducking come before `SetLoudness`, so that the measured level includes
        // what they change.
        Record(track, score, score.band.at(role), notes, synth);
        CutLows(track, channel.lowCutHz);
        if (channel.echo > 0) Echo(track, 0.75 * beatSeconds, channel.echo);
        Duck(track, kicks, score.pump * channel.ducking, 0.6 * beatSeconds);
        SetLoudness(track, channel.loudnessDb);
        if (role != Role::lead && role != Role::hook) OpenUp(track, score.Seconds(IntroTicks(score)));
        for (Frame& frame : track) frame *= Frame{1 - channel.pan, 1 + channel.pan};
        MixInto(mix, track, 1);
        MixInto(hall, track, channel.reverb);
    }
    MixInto(mix, Reverberate(hall), 1);
    // Loudness is set once the reverb is in, and the limiter follows because a later gain would
    // move the peaks past the ceiling.
    SetLoudness(mix, songLoudnessDb);
    Limit(mix, ceiling);
    FadeOut(mix, 2);
    return mix;
}

std::string MixInputs(const Score& score, const Performance& performance) {
    std::string text = fmt::format("{} {} {} {} {} {}\n", score.tempo, score.swingTicks, score.swing, score.pump,
                                   IntroTicks(score), score.LengthSeconds());
    for (const auto& [role, notes] : performance.parts) {
        text += fmt::format("{} {}", static_cast<int>(role), Describe(score.band.at(role), notes));
    }
    for (const auto& [drum, strokes] : performance.drums) text += drum + " " + Describe(score.drums.at(drum), strokes);
    return text;
}

}  // namespace hm::builder
