// Catalogue songs, played by autoplay from the home board to the result.

#include "data/state/data_manager.h"
#include "driver/run_figures.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "played_game.h"
#include "screens/home/settings/settings.h"

namespace hm {
namespace {

// The bound on the waits for a run to stop, for the next take-off and for the result after the
// last landing.
constexpr double longestRunSeconds = 150;

/// Keeps the greatest distance between the car and a note in the moment it was hit.
struct NoteGap : Tracked {
    NoteGap() {
        Car1::OnNoteHit().Connect(this, [this](float timer) {
            // Gap and time change together, and only for a strictly greater gap: after 0.2, 0.5
            // and 0.4 the 0.5 stays, with its own time.
            if (const float gap = DistanceToJudgedNote(); gap > widest)
                std::tie(widest, atSeconds) = std::pair(gap, timer);
        });
    }

    /// The timing offset moves the judging on purpose. Beyond it, the car is judged before it takes the frame's step.
    static float Allowed(int framesPerSecond) {
        const PlayerController& run = PlayedGame::Run();
        const float acrossLane = 0.3f;
        // The distance driven in the offset and two frames, plus the room across a lane. At speed
        // 22, an offset of -0.2 s and 30 frames per second this is 22 * (0.2 + 0.067) + 0.3, about
        // 6.2 units.
        return run.sf->followSpeed * (std::abs(run.changeTime) + 2.0f / static_cast<float>(framesPerSecond)) +
               acrossLane;
    }

    // Stays zero when no note is hit, which passes any limit, so the tests also check the number
    // of hits.
    float widest = 0;
    float atSeconds = 0;
};

/// The catalogue is dealt out to this many tests, so that they can run side by side.
constexpr int catalogueShares = 8;
using Autoplay = testing::TestWithParam<int>;

TEST_P(Autoplay, FinishesEverySongWithEveryNoteAndThreeCrowns) {
    // Share 3 plays songs 3, 11, 19 and so on. The loop ends at the break below, once the next
    // step would leave the catalogue; each share needs a first song, as `at` throws otherwise.
    for (std::size_t index = GetParam();; index += catalogueShares) {
        PlayedGame game;
        const SongPtr song = game.Songs().at(index);
        SCOPED_TRACE(song->Name);
        GameManager::Instance()->isAutoDrive = true;
        game.Load(song);
        const NoteGap gap;
        // Worked out now, because it reads the running player, which is gone by the time the gap
        // is compared.
        const float allowedGap = NoteGap::Allowed(60);
        game.Begin();
        game.WaitFor(
            "the run to stop", [&] { return !game.IsPlaying(); }, longestRunSeconds);
        // A crash stops the run as well; `isOver` tells a finished one from it.
        ASSERT_TRUE(game.Run().isOver) << "crashed at " << game.Run().timer;
        game.WaitForBoard(WndName::gameOver);
        game.WaitFor("the level to go", [] { return !PlayerController::Instance(); });

        EXPECT_EQ(LastRun().hits, song->NoteNum);
        EXPECT_EQ(LastRun().score, song->ScoreNum());
        EXPECT_EQ(song->CrownNum(), 3);
        EXPECT_LT(gap.widest, allowedGap) << "at " << gap.atSeconds << " s";
        if (index + catalogueShares >= game.Songs().size()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Autoplay, testing::Range(0, catalogueShares));

struct Conditions {
    int track;
    int camera;
    int speed;
    int framesPerSecond;
    int offsetMilliseconds;

    friend void PrintTo(const Conditions& c, std::ostream* out) {
        *out << fmt::format("track{}_camera{}_speed{}_fps{}_offset{}", c.track, c.camera, c.speed, c.framesPerSecond,
                            c.offsetMilliseconds);
    }
};

SongPtr SongWithMostJumps(int track) {
    // Counts the entries of a comma-separated list: "12,30,41" has two commas and gives 3. "0"
    // stands for no jumps, and songs of other tracks count as 0 too, so they win only if the track
    // has no jumps at all.
    const auto jumps = [track](const SongPtr& song) {
        return song->_Scene() != track || song->JumpTime == "0" ? 0 : 1 + std::ranges::count(song->JumpTime, ',');
    };
    return std::ranges::max(PlayedGame::Songs(), {}, jumps);
}

using AnyRun = testing::TestWithParam<Conditions>;

TEST_P(AnyRun, ReachesItsResultThoughPausedInEachFlight) {
    const Conditions& conditions = GetParam();
    PlayedGame game(conditions.framesPerSecond);
    DataManager::SetPlayerCameraIndex(conditions.camera);
    DataManager::SetChangeTime(static_cast<float>(conditions.offsetMilliseconds) / 1000);
    Settings::SetGameCarSpeed(static_cast<float>(conditions.speed));
    GameManager::Instance()->isAutoDrive = true;
    game.Load(SongWithMostJumps(conditions.track));

    PlayerController& run = game.Run();
    ASSERT_EQ(run.sf->followSpeed, conditions.speed);
    const NoteGap gap;
    const float allowedGap = NoteGap::Allowed(conditions.framesPerSecond);
    game.Begin();

    const SpawSpline& road = *SpawSpline::Instance();
    ASSERT_GE(road.JumpTimeList().size(), 2u);
    for (const float flightSeconds : road.JumpDuringList()) {
        game.WaitFor(
            "a take-off", [&] { return run.IsFlying(); }, longestRunSeconds);
        // Half of this flight's own duration puts the pause in mid-air, for short and long jumps
        // alike.
        game.player.Wait(flightSeconds / 2);
        const Vec3 inTheAir = run.Object().Position();
        game.PauseAndResume([&] { EXPECT_EQ(run.Object().Position(), inTheAir); });
        EXPECT_TRUE(run.IsFlying());
        // Without this wait the next pass would take the same flight for a new take-off.
        game.WaitFor("the landing", [&] { return !run.IsFlying(); });
    }
    // Notes must still be hit after this count, which shows that the pauses did not end the
    // judging.
    const int hitsAtLastLanding = run.getNodeCount;
    game.WaitForBoard(WndName::gameOver, longestRunSeconds);

    EXPECT_EQ(LastRun().crowns, 3);
    EXPECT_GT(LastRun().hits, hitsAtLastLanding);
    EXPECT_LT(gap.widest, allowedGap) << "at " << gap.atSeconds << " s";
}

// Each track meets every camera, both frame rates and both extremes of the speed and of the offset.
constexpr Conditions coveringConditions[] = {
    {2001, 0, 10, 30, -200}, {2001, 1, 22, 60, 200},  {2001, 2, 15, 30, 0},
    {2002, 0, 22, 30, 200},  {2002, 1, 10, 60, -200}, {2002, 2, 18, 60, 100},
    {2003, 0, 10, 60, 200},  {2003, 1, 22, 30, -200}, {2003, 2, 20, 60, -100},
};
INSTANTIATE_TEST_SUITE_P(Covering, AnyRun, testing::ValuesIn(coveringConditions));

TEST(PausedRun, StaysInStepWithItsNotesHoweverOften) {
    PlayedGame game(30);
    Settings::SetGameCarSpeed(22);
    game.BeginChart({{.StartTime = 2000, .Line3 = 1101}});
    const NoteGap gap;
    // Ten pauses let a small slip add up: 0.01 s lost in each would be 0.1 s, or 2.2 units at
    // speed 22, while the limit without an offset is 22 * 2 / 30 + 0.3, about 1.8.
    for (int pause = 0; pause < 10; ++pause) {
        game.player.Wait(0.2);
        game.PauseAndResume();
    }
    game.WaitFor("the note", [&] { return game.Run().getNodeCount == 1; });
    EXPECT_LT(gap.widest, NoteGap::Allowed(30));
}

}  // namespace
}  // namespace hm
