#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace hm {

/// The run's clock is this far ahead of the song's.
inline constexpr float leadInSeconds = 2;

/// The times of a song that shape its road, in seconds.
struct RoadPlan {
    /// Reads the texts of a song record, which are in milliseconds; `jumpTime` "0" means no jumps. Nothing when one
    /// is not a number, a jump has no flight, or the jumps do not follow each other within the song.
    static std::optional<RoadPlan> Parse(std::string_view songTime, std::string_view jumpTime,
                                         std::string_view jumpDuring);

    /// How long the car travels on a road: there is one before each jump, and a last one. `changeTime` is the
    /// player's timing offset.
    float RoadSeconds(std::size_t road, float changeTime) const;

    float songSeconds = 0;
    std::vector<float> jumpTimes;
    std::vector<float> flightSeconds;
};

}  // namespace hm
