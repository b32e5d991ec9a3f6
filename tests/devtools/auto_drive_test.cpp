/*
 * Checks the automatic driver twice: first the choice of a lane as a plain function of five codes
 * and the last lane, then whole games in which it has to catch each note under three timing
 * offsets.
 */
#include "devtools/autoplay/auto_drive.h"

#include <gtest/gtest.h>

#include "data/state/data_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/played_game.h"

namespace hm {
namespace {

// Lanes count from 0. A note wins wherever it is, and the first of two is taken even if the other
// is in the current lane. A hop is no reason to leave a free lane, and with a wall in all five the
// answer is -1.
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

class AutoplayUnderAnOffset : public testing::TestWithParam<int> {};

// Notes that swing from edge to edge, closer together than the offset, are each caught however the player has set it.
TEST_P(AutoplayUnderAnOffset, HitsEveryNote) {
    constexpr int note = 1101, notes = 12;
    PlayedGame game;
    // The parameter is in milliseconds and the setting in seconds, so 200 becomes 0.2.
    DataManager::SetChangeTime(static_cast<float>(GetParam()) / 1000);
    GameManager::Instance()->isAutoDrive = true;
    std::vector<NoteData> rows;
    for (int i = 0; i < notes; ++i) {
        rows.push_back(i % 2 == 0 ? NoteData{.StartTime = 2000 + 300 * i, .Line1 = note}
                                  : NoteData{.StartTime = 2000 + 300 * i, .Line5 = note});
    }
    game.BeginChart(std::move(rows));
    PlayerController& run = game.Run();
    // loadedIndex counts from 0, so the last of the 12 rows is reached at 11. A best combo of 12
    // then shows that no miss came between the notes.
    game.WaitFor("the last row", [&] { return run.loadedIndex + 1 == notes; });
    EXPECT_EQ(run.getNodeCount, notes);
    EXPECT_EQ(run.maxCombe, notes);
}

INSTANTIATE_TEST_SUITE_P(Milliseconds, AutoplayUnderAnOffset, testing::Values(-200, 0, 200));

}  // namespace
}  // namespace hm
