#include "devtools/autoplay/auto_drive.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(AutoDrive, TakesTheFirstThingToCollectOrElseKeepsClearOfObstacles) {
    constexpr int note = 1101, wall = 1201, hop = 1301, jump = 1601;
    const struct {
        std::array<int, 5> codes;
        int lastLane;
        int lane;
    } cases[] = {
        {{wall, wall, wall, note, 0}, 0, 3}, {{0, note, 0, 0, note}, 4, 1},           {{0, hop, 0, 0, 0}, 3, 3},
        {{0, 0, wall, wall, hop}, 2, 4},     {{0, 0, wall, wall, wall}, 3, 1},        {{jump, 0, 0, 0, 0}, -1, 4},
        {{0, 0, 0, wall, hop}, -1, 2},       {{wall, wall, wall, wall, wall}, 2, -1},
    };
    for (const auto& [codes, lastLane, lane] : cases) {
        EXPECT_EQ(ChooseLane(codes, lastLane), lane) << testing::PrintToString(codes) << " from " << lastLane;
    }
}

}  // namespace
}  // namespace hm
