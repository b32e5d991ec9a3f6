#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace hm::builder {

constexpr int laneCount = 5;
constexpr int centreLane = 2;
/// The least time that a player is given to change lane.
constexpr int laneChangeMs = 250;

/// What can stand on a lane, by the game's codes.
enum class Item {
    none = 0,
    note = 1101,
    obstacle = 1201,
    ramp = 1301,
    cup = 1501,
    finishCoin = 1502,
    coin = 1503,
    link = 1701,
    lastLink = 1702,
    driftRight = 2601,
    driftLeft = 2602,
};

/// What stands across the road at one moment.
struct Row {
    int timeMs = 0;
    std::array<Item, laneCount> lanes{};
    int durationMs = 0;  ///< Of a ramp's hop or a drift.
    bool raised = false;
    int colour = 1;

    /// The leftmost lane that holds the item.
    std::optional<int> LaneOf(Item item) const;
};

/// A flight over a gap in the road.
struct Jump {
    int timeMs = 0;
    int durationMs = 0;
};

struct Chart {
    int lengthMs = 0;
    std::vector<Row> rows;
    std::vector<Jump> jumps;

    /// The times of the rows that hold the item.
    std::vector<int> Times(Item item) const;
    int NotesPerMinute() const;
};

/// The chart as the table that the game reads.
std::string ChartText(const Chart& chart);

/// The first rule of fair play that the chart breaks, in words; nothing when it keeps them all.
std::optional<std::string> BrokenRule(const Chart& chart);

}  // namespace hm::builder
