#include "chart/chart.h"

#include <algorithm>

#include <fmt/format.h>

#include "source/tables.h"

namespace hm::builder {
namespace {

constexpr size_t cupCount = 3;
constexpr size_t mostJumps = 3;
/// The road before a gap must be long enough to hold the take-off piece, at the slowest speed.
constexpr int shortestRoadMs = 8000;

using Fault = std::optional<std::string>;

Fault At(int timeMs, std::string_view what) {
    return fmt::format("{} at {} ms", what, timeMs);
}

Fault CheckRows(const Chart& chart) {
    int previousMs = 0;
    for (const Row& row : chart.rows) {
        if (row.timeMs <= previousMs || row.timeMs >= chart.lengthMs) return At(row.timeMs, "a row is out of order");
        if (std::ranges::count(row.lanes, Item::note) > 1) return At(row.timeMs, "a row holds two notes");
        previousMs = row.timeMs;
    }
    return {};
}

/// Follows the car from note to note.
Fault CheckWay(const Chart& chart) {
    auto from = chart.rows.begin();
    int fromLane = centreLane;
    int fromMs = -laneChangeMs;
    for (auto to = from; to != chart.rows.end(); ++to) {
        const auto lane = to->LaneOf(Item::note);
        if (!lane) continue;
        if (*lane != fromLane && to->timeMs - fromMs < laneChangeMs) return At(to->timeMs, "the lane changes too soon");
        for (auto row = from; row <= to; ++row) {
            for (int crossed = std::min(fromLane, *lane); crossed <= std::max(fromLane, *lane); ++crossed) {
                if (row->lanes[crossed] == Item::obstacle) return At(row->timeMs, "an obstacle is in the way");
            }
        }
        from = to;
        fromLane = *lane;
        fromMs = to->timeMs;
    }
    return {};
}

Fault CheckRewards(const Chart& chart) {
    const std::vector<int> notes = chart.Times(Item::note);
    const std::vector<int> coins = chart.Times(Item::finishCoin);
    if (notes.empty()) return "there are no notes";
    if (chart.Times(Item::cup).size() != cupCount) return "there are not exactly three cups";
    if (coins.empty() || coins.front() < notes.back()) return "the run of coins does not follow the last note";
    return {};
}

Fault CheckJumps(const Chart& chart) {
    if (chart.jumps.size() > mostJumps) return "there are more than three gap jumps";
    int roadStartMs = 0;
    for (const Jump& jump : chart.jumps) {
        if (jump.timeMs - roadStartMs < shortestRoadMs) return At(jump.timeMs, "the road is too short for the jump");
        roadStartMs = jump.timeMs + jump.durationMs;
        for (const Row& row : chart.rows) {
            if (row.timeMs >= jump.timeMs && row.timeMs <= roadStartMs) return At(row.timeMs, "a row lies in a gap");
        }
    }
    return {};
}

}  // namespace

std::optional<int> Row::LaneOf(Item item) const {
    const auto found = std::ranges::find(lanes, item);
    return found == lanes.end() ? std::nullopt : std::optional<int>(found - lanes.begin());
}

std::vector<int> Chart::Times(Item item) const {
    std::vector<int> times;
    for (const Row& row : rows) {
        if (row.LaneOf(item)) times.push_back(row.timeMs);
    }
    return times;
}

int Chart::NotesPerMinute() const {
    return static_cast<int>(Times(Item::note).size() * 60'000 / lengthMs);
}

std::string ChartText(const Chart& chart) {
    std::vector<Line> lines;
    for (const Row& row : chart.rows) {
        std::vector<int> cells = {row.timeMs, row.timeMs + row.durationMs, row.raised, row.durationMs};
        for (Item item : row.lanes) cells.push_back(static_cast<int>(item));
        cells.insert(cells.end(), {1, row.colour});
        Line& line = lines.emplace_back();
        for (int cell : cells) line.words.push_back(std::to_string(cell));
    }
    return TableText(Split("StartTime EndTime LineY During Line1 Line2 Line3 Line4 Line5 Sound Color", ' '), lines);
}

std::optional<std::string> BrokenRule(const Chart& chart) {
    for (const auto check : {CheckRows, CheckWay, CheckRewards, CheckJumps}) {
        if (Fault fault = check(chart)) return fault;
    }
    return {};
}

}  // namespace hm::builder
