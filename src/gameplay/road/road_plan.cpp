/*
 * Turns a song record's texts into times and those times into driving time per road; `JumpsFit`
 * refuses jumps that overlap, because `RoadSeconds` subtracts neighbouring times.
 */
#include "gameplay/road/road_plan.h"

#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm {
namespace {

/// Far beyond any song, and short of a road that would exhaust the memory.
constexpr float maxSongSeconds = 4 * 3600;

std::optional<std::vector<float>> ParseSeconds(std::string_view millisecondsList) {
    std::vector<float> seconds;
    for (const std::string& piece : Split(millisecondsList, ',')) {
        const auto milliseconds = ParseFloat(piece);
        if (!milliseconds) return std::nullopt;
        seconds.push_back(*milliseconds / 1000);
    }
    return seconds;
}

// Jumps at 30 and 60 with flights of 2 and 3 land at 32 and 63, so the song must last at least 63.
// Starting from 0 also refuses a jump at 0.
bool JumpsFit(const RoadPlan& plan) {
    if (plan.flightSeconds.size() != plan.jumpTimes.size()) return false;
    float landed = 0;
    for (std::size_t i = 0; i < plan.jumpTimes.size(); ++i) {
        if (plan.jumpTimes[i] <= landed || plan.flightSeconds[i] <= 0) return false;
        landed = plan.jumpTimes[i] + plan.flightSeconds[i];
    }
    return landed <= plan.songSeconds;
}

}  // namespace

std::optional<RoadPlan> RoadPlan::Parse(std::string_view songTime, std::string_view jumpTime,
                                        std::string_view jumpDuring) {
    // An unreadable text becomes 0 and is refused by the range check below.
    RoadPlan plan{ParseFloat(songTime).value_or(0) / 1000};
    if (plan.songSeconds <= 0 || plan.songSeconds > maxSongSeconds) return std::nullopt;
    if (jumpTime == "0") return plan;

    auto times = ParseSeconds(jumpTime);
    auto flights = ParseSeconds(jumpDuring);
    if (!times || !flights) return std::nullopt;
    plan.jumpTimes = std::move(*times);
    plan.flightSeconds = std::move(*flights);
    return JumpsFit(plan) ? std::optional(plan) : std::nullopt;
}

// With jumps at 30 and 60, a first flight of 2 and a song of 100, road 0 takes 30 + 2 = 32 plus
// `changeTime`, road 1 takes 60 - 30 - 2 = 28, and the last takes 100 - 60 = 40, counted from the
// take-off.
float RoadPlan::RoadSeconds(std::size_t road, float changeTime) const {
    if (jumpTimes.empty()) return songSeconds;
    if (road == 0) return jumpTimes[0] + leadInSeconds + changeTime;
    if (road == jumpTimes.size()) return songSeconds - jumpTimes.back();
    return jumpTimes.at(road) - jumpTimes[road - 1] - flightSeconds[road - 1];
}

}  // namespace hm
