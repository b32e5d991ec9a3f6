#include "chart/chart_maker.h"

#include <algorithm>

#include "chart/route.h"

namespace hm::builder {
namespace {

constexpr size_t fewestNotes = 20;
/// The car lands this long before the drop, to see its first note coming.
constexpr int landingLeadMs = 450;
/// A pause in the tune that is long enough for something else to happen.
constexpr int pauseMs = 800;
constexpr int ornamentsApartMs = 3000;
constexpr int linksApartMs = 150;

std::vector<Jump> PlanJumps(const Score& score) {
    const int flightMs = std::clamp(TimeMs(score, ticksPerBar) - landingLeadMs - 200, 800, 1300);
    std::vector<Jump> jumps;
    for (const Section& section : score.sections) {
        if (section.kind != SectionKind::leap) continue;
        jumps.push_back({TimeMs(score, section.EndTick()) - landingLeadMs - flightMs, flightMs});
    }
    return jumps;
}

/// The scenery's mood: calm, rising or at full heat.
int ColourOf(SectionKind kind) {
    switch (kind) {
        case SectionKind::intro:
        case SectionKind::verse: return 1;
        case SectionKind::drop: return 3;
        default: return 2;
    }
}

class ChartMaker {
public:
    ChartMaker(const Score& score, const Performance& performance)
        : score_(score),
          chart_{.lengthMs = static_cast<int>(score.LengthSeconds() * 1000), .jumps = PlanJumps(score)},
          route_(PlanRoute(score, performance, chart_.jumps)) {}

    Chart Make() {
        if (route_.size() < fewestNotes)
            throw SourceError(score_.place, "the lead and the hook play too little to chart");
        AddLinks(500, route_[0].timeMs - 400);
        for (size_t i = 0; i < route_.size(); ++i) {
            AddTarget(i);
            if (i + 1 < route_.size()) FillPause(route_[i], route_[i + 1]);
        }
        GuardStartingLane();
        AddFinish();
        if (const auto rule = BrokenRule(chart_)) throw SourceError(score_.place, "in the chart, " + *rule);
        return chart_;
    }

private:
    Row& Add(int timeMs, int lane, Item item, int durationMs = 0) {
        Row& row = chart_.rows.emplace_back(Row{.timeMs = timeMs, .durationMs = durationMs, .colour = colour_});
        row.lanes[lane] = item;
        return row;
    }

    void AddTarget(size_t index) {
        const Target& target = route_[index];
        colour_ = ColourOf(target.section->kind);
        targetRows_.push_back(chart_.rows.size());
        Row& row = Add(target.timeMs, target.lane, target.isCup ? Item::cup : Item::note);
        if (!target.isCup && WantsObstacles(target)) AddObstacles(row, index);
    }

    /// A song whose strong beats never leave the starting lane clear still gets one obstacle there: on the note
    /// with the strongest beat of those that leave it clear, the earliest of equals.
    void GuardStartingLane() {
        if (std::ranges::any_of(chart_.rows, [](const Row& row) { return row.lanes[centreLane] == Item::obstacle; }))
            return;
        std::optional<size_t> chosen;
        int chosenStrength = 0;
        for (size_t i = 0; i < route_.size(); ++i) {
            const Target& target = route_[i];
            const auto [left, right] = Way(i);
            if (target.isCup || !IsPastGrace(target) || (left <= centreLane && centreLane <= right)) continue;
            int strength = 4 * ticksPerBar;
            while (target.note.tick % strength != 0) strength /= 2;
            if (strength > chosenStrength) chosen = i, chosenStrength = strength;
        }
        if (chosen) chart_.rows[targetRows_[*chosen]].lanes[centreLane] = Item::obstacle;
    }

    /// Obstacles mark the strong beats: more of them in a drop and in a harder song, none just after a landing.
    bool WantsObstacles(const Target& target) const {
        const int heat = std::min(3, score_.listing.difficulty + (target.section->kind == SectionKind::drop ? 1 : 0));
        const int everyTicks = 4 * ticksPerBar >> heat;
        return target.note.tick % everyTicks == 0 && IsPastGrace(target);
    }

    /// The first bars, and the moment after a landing, are for finding one's way.
    bool IsPastGrace(const Target& target) const {
        const int graceMs = score_.listing.difficulty == 1 ? 12'000 : 5000;
        return target.timeMs >= graceMs && !JumpBetween(target.timeMs - 1000, target.timeMs);
    }

    /// The car counts as being in both lanes while it is between two, so the lanes beside a note stay free, as do
    /// all that it crosses on its way from the notes before and to those after (a cup may be passed by). An easier
    /// song keeps its obstacles near the edges, except in the lane where the car starts: a car that never steers
    /// must not reach the end.
    void AddObstacles(Row& row, size_t index) const {
        const auto [left, right] = Way(index);
        const int difficulty = score_.listing.difficulty;
        for (int lane = 0; lane < laneCount; ++lane) {
            const int fromEdge = std::min(lane, laneCount - 1 - lane);
            const bool isNear = fromEdge <= difficulty || lane == centreLane;
            if ((lane < left || lane > right) && isNear) row.lanes[lane] = Item::obstacle;
        }
    }

    /// The lanes that must stay free beside a note.
    std::pair<int, int> Way(size_t index) const {
        int left = route_[index].lane - 1;
        int right = route_[index].lane + 1;
        for (const int direction : {-1, 1}) {
            for (auto i = static_cast<int>(index) + direction; i >= 0 && i < std::ssize(route_); i += direction) {
                left = std::min(left, route_[i].lane);
                right = std::max(right, route_[i].lane);
                if (!route_[i].isCup) break;
            }
        }
        return {left, right};
    }

    bool JumpBetween(int fromMs, int toMs) const {
        return std::ranges::any_of(chart_.jumps, [&](const Jump& jump) {
            return jump.timeMs + jump.durationMs >= fromMs && jump.timeMs <= toMs;
        });
    }

    /// A long note in the centre draws a chain. Other pauses take a hop, a drift and a coin in turn.
    void FillPause(const Target& from, const Target& to) {
        const int gapMs = to.timeMs - from.timeMs;
        if (gapMs < pauseMs || from.timeMs < lastOrnamentMs_ + ornamentsApartMs || JumpBetween(from.timeMs, to.timeMs))
            return;
        lastOrnamentMs_ = from.timeMs;

        const bool isHeld = 4 * from.note.ticks >= 3 * (to.note.tick - from.note.tick);
        if (isHeld && from.lane == centreLane) {
            AddLinks(from.timeMs + linksApartMs, to.timeMs - laneChangeMs);
            return;
        }
        const int turn = ornaments_++ % 3;
        if (turn == 0 && gapMs >= 900) {
            Add(from.timeMs + 150, from.lane, Item::ramp, std::min(gapMs - 350, 1100));
        } else if (turn == 1 && isHeld) {
            const bool isRight = to.lane == from.lane ? from.lane < centreLane : to.lane > from.lane;
            Add(from.timeMs + 40, from.lane, isRight ? Item::driftRight : Item::driftLeft, std::min(gapMs - 300, 1200));
        } else {
            Add(TimeMs(score_, (from.note.tick + to.note.tick) / 2), (from.lane + to.lane) / 2, Item::coin);
        }
    }

    /// The game joins chained items along the middle of the road, so that is where they stand.
    void AddLinks(int fromMs, int toMs) {
        const int lastMs = std::min(toMs, fromMs + 12 * linksApartMs);
        if (lastMs - fromMs < linksApartMs) return;
        for (int time = fromMs; time <= lastMs; time += linksApartMs) {
            Add(time, centreLane, time + linksApartMs > lastMs ? Item::lastLink : Item::link);
        }
    }

    /// While the closing chord rings: a ramp, the last cup at the top of the hop, and coins that widen to a carpet.
    void AddFinish() {
        constexpr int hopMs = 1000, coinRows = 10, coinsApartMs = 130;
        const int rampMs = route_.back().timeMs + 400;
        Add(rampMs, route_.back().lane, Item::ramp, hopMs);
        Add(rampMs + hopMs / 2, route_.back().lane, Item::cup).raised = true;
        for (int i = 0; i < coinRows; ++i) {
            Row& row = Add(rampMs + hopMs + 300 + i * coinsApartMs, centreLane, Item::finishCoin);
            const int spread = std::min(i / 3, 2);
            row.lanes[centreLane - spread] = row.lanes[centreLane + spread] = Item::finishCoin;
        }
    }

    const Score& score_;
    Chart chart_;
    std::vector<Target> route_;
    int colour_ = 1;
    int ornaments_ = 0;
    int lastOrnamentMs_ = 0;
    std::vector<size_t> targetRows_;  ///< The row of each target of the route.
};

}  // namespace

Chart MakeChart(const Score& score, const Performance& performance) {
    return ChartMaker(score, performance).Make();
}

}  // namespace hm::builder
