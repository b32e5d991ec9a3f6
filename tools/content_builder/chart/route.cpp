#include "chart/route.h"

#include <algorithm>
#include <cmath>

namespace hm::builder {
namespace {

constexpr int firstNoteMs = 1500;
constexpr int clearBeforeJumpMs = 150, clearAfterJumpMs = 300;
/// Notes too close for a change of lane come in bursts of about this many, or the car would only ever go straight.
constexpr int burstNotes = 3;
/// The first note after each of the song's first two thirds becomes a cup.
constexpr int notesForCups = 2;

/// What a difficulty asks of the player's hand.
struct Reach {
    int shortestGapMs;
    int msPerLane;
};

constexpr Reach reaches[] = {{250, 380}, {170, 210}, {150, 170}};

/// The notes of each section's hook, or of its lead where the hook rests.
std::vector<Target> Tune(const Score& score, const Performance& performance, std::span<const Jump> jumps) {
    std::vector<Target> tune;
    for (const Section& section : score.sections) {
        const Role singer = section.phrases.contains(Role::hook) ? Role::hook : Role::lead;
        if (!performance.parts.contains(singer)) continue;
        const int end = section.EndTick() + (&section == &score.sections.back() ? 1 : 0);
        for (const Note& note : performance.parts.at(singer)) {
            const int time = TimeMs(score, note.tick);
            const bool inFlight = std::ranges::any_of(jumps, [&](const Jump& jump) {
                return time > jump.timeMs - clearBeforeJumpMs &&
                       time < jump.timeMs + jump.durationMs + clearAfterJumpMs;
            });
            if (note.tick >= section.tick && note.tick < end && time >= firstNoteMs && !inFlight) {
                tune.push_back({.note = note, .timeMs = time, .section = &section});
            }
        }
    }
    return tune;
}

/// How much the ear picks a note out, in ticks: long notes and those on the beat stand out.
int Salience(const Target& target) {
    const int tick = target.note.tick;
    const int stress = tick % ticksPerBar == 0 ? 12 : tick % ticksPerBeat == 0 ? 5 : 0;
    return std::min(target.note.ticks, 2 * ticksPerBeat) + stress + (target.section->kind == SectionKind::drop ? 5 : 0);
}

void KeepApart(std::vector<Target>& route, int shortestGapMs) {
    std::vector<Target> kept;
    int burst = 0;
    for (const Target& target : route) {
        const int gap = kept.empty() ? laneChangeMs : target.timeMs - kept.back().timeMs;
        burst = gap < laneChangeMs ? burst + 1 : 1;
        if (gap >= shortestGapMs && burst <= burstNotes) {
            kept.push_back(target);
        } else if (Salience(target) > Salience(kept.back())) {
            kept.back() = target;
            burst = 1;
        }
    }
    route = kept;
}

/// Drops the notes that will be missed least. A note goes from every repeat of its passage, so that what sounds the
/// same is driven the same.
void Thin(std::vector<Target>& route, size_t mostNotes) {
    const auto passageOf = [](const Target& target) {
        const Section& section = *target.section;
        return std::tuple(section.kind, (target.note.tick - section.tick) % (4 * ticksPerBar), target.note.ticks);
    };
    while (route.size() > std::max<size_t>(mostNotes, 2)) {
        const auto loss = [&](size_t i) {
            return route[i + 1].note.tick - route[i - 1].note.tick + Salience(route[i]);
        };
        size_t weakest = 1;
        for (size_t i = 2; i + 1 < route.size(); ++i) {
            if (loss(i) < loss(weakest)) weakest = i;
        }
        const auto passage = passageOf(route[weakest]);
        std::erase_if(route, [&](const Target& target) { return passageOf(target) == passage; });
    }
}

/// The lane of a pitch, where those pitches of its section at which the car can turn are spread over the whole road.
int LaneOfPitch(const Target& target, std::span<const Target> route) {
    int lower = 0, higher = 0, same = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        const Target& other = route[i];
        if (other.section != target.section || other.timeMs - route[i - 1].timeMs < laneChangeMs) continue;
        ++(other.note.pitch < target.note.pitch ? lower : other.note.pitch > target.note.pitch ? higher : same);
    }
    return static_cast<int>(laneCount * (lower + same / 2.0) / (lower + same + higher));
}

void Steer(std::vector<Target>& route, int msPerLane) {
    int lanePitch = route.empty() ? 0 : route[0].note.pitch;  // The pitch for which the car took its present lane.
    for (size_t i = 1; i < route.size(); ++i) {
        Target& target = route[i];
        const Target& previous = route[i - 1];
        const int gap = target.timeMs - previous.timeMs;
        target.lane = previous.lane;
        if (gap < laneChangeMs) continue;

        int wanted = LaneOfPitch(target, route);
        if (target.note.pitch > lanePitch) wanted = std::max(wanted, previous.lane + 1);
        if (target.note.pitch < lanePitch) wanted = std::min(wanted, previous.lane - 1);
        const int reach = std::clamp(gap / msPerLane, 1, 3);
        target.lane = std::clamp(std::clamp(wanted, previous.lane - reach, previous.lane + reach), 0, laneCount - 1);
        lanePitch = target.note.pitch;
    }
}

void MarkCups(std::vector<Target>& route) {
    int cups = 0;
    for (Target& target : route) {
        target.isCup = cups < notesForCups && target.timeMs >= route.back().timeMs * (cups + 1) / 3;
        cups += target.isCup;
    }
}

}  // namespace

int TimeMs(const Score& score, int tick) {
    return static_cast<int>(std::lround(score.Seconds(tick) * 1000));
}

std::vector<Target> PlanRoute(const Score& score, const Performance& performance, std::span<const Jump> jumps) {
    const Reach& reach = reaches[score.listing.difficulty - 1];
    std::vector<Target> route = Tune(score, performance, jumps);
    KeepApart(route, reach.shortestGapMs);
    Thin(route, static_cast<size_t>(score.notesPerMinute * score.LengthSeconds() / 60) + notesForCups);
    Steer(route, reach.msPerLane);
    MarkCups(route);
    return route;
}

}  // namespace hm::builder
