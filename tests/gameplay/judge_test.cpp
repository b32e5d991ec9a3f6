// Steering and judging, on small charts.

#include "devtools/panels/back_door_manager.h"
#include "engine/core/logbook.h"
#include "engine/format/number_text.h"
#include "engine/input/input.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/items/note_item.h"
#include "gameplay/player/run_rules.h"
#include "gameplay/road/item_code.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spawn_node.h"
#include "played_game.h"
#include "screens/play/hud/gameplay_wnd.h"

namespace hm {
namespace {

using ItemCode::note;
using ItemCode::obstacle;

// Lane centres are at -0.65, -0.325, 0, 0.325 and 0.65. A car 0.2 from a centre still counts for
// that lane and one 0.25 away does not, so at -0.45 it is in the first two lanes, but at -0.4 only
// in the second.
TEST(LaneWindows, OverlapBetweenLaneCentres) {
    const struct {
        float x;
        std::array<bool, 5> lanes;
    } cases[] = {
        {0, {0, 0, 1, 0, 0}},    {-0.45f, {1, 1, 0, 0, 0}}, {-0.4f, {0, 1, 0, 0, 0}},  {0.4f, {0, 0, 0, 1, 0}},
        {0.2f, {0, 0, 1, 1, 0}}, {0.65f, {0, 0, 0, 0, 1}},  {-0.65f, {1, 0, 0, 0, 0}},
    };
    for (const auto& [x, lanes] : cases) EXPECT_EQ(LanesAt(x), lanes) << "x = " << x;
}

// The first number is how far the run is ahead of the music, negative when behind. A difference of
// exactly 0.05 either way still counts as in time; 0.06 ahead slows the game to 0.9. Falling
// behind speeds it up in steps, and 0.5 behind still belongs to the step of 1.2.
TEST(MusicSync, HurriesTheMoreTheFurtherTheRunIsBehind) {
    const std::pair<float, float> cases[] = {{0.06f, 0.9f}, {0.05f, 1},    {-0.05f, 1},  {-0.06f, 1.1f},
                                             {-0.2f, 1.2f}, {-0.5f, 1.2f}, {-0.6f, 1.3f}};
    for (const auto& [ahead, scale] : cases) EXPECT_EQ(SyncTimeScale(ahead), scale) << ahead;
}

TEST(Crash, ARowCrashesTheCarAtMostOnceAndItsShieldsAreTakenFirst) {
    // At x = -0.45 the car is over both of these lanes, so the one row hits it twice. Each spike
    // takes a shield of its own: with one shield the first spike uses it up and the second crashes
    // the car, and with two the car drives on.
    const NoteData bothLanes{.StartTime = 1000, .Line1 = obstacle, .Line2 = obstacle};
    const NoteData middle{.StartTime = 1000, .Line3 = obstacle};
    const struct {
        const char* what;
        std::vector<NoteData> rows;
        float x;
        int shields;
        bool crashes;
        int shieldsLeft;
    } cases[] = {
        {"spikes in the two lanes under the car", {bothLanes}, -0.45f, 0, true, 0},
        {"a shield for one of them", {bothLanes}, -0.45f, 1, true, 0},
        {"a shield for each", {bothLanes}, -0.45f, 2, false, 0},
        {"two rows due in one frame", {middle, middle}, 0, 0, true, 0},
    };
    // Each case plays its own game, so no shield, score or message carries over to the next.
    for (const auto& [what, rows, x, shields, crashes, shieldsLeft] : cases) {
        SCOPED_TRACE(what);
        PlayedGame game;
        game.BeginChart(rows);
        PlayerController& run = game.Run();
        run.car->SetLocalPosition({x, 0, 0});
        run.ShieldNumber = shields;
        run.score = 500;

        game.WaitFor("the spikes", [&] { return run.loadedIndex >= 0; });
        // Gives a second crash, or a board that opens late, the time to show up before anything is
        // counted.
        game.player.Wait(1);
        EXPECT_EQ(run.ShieldNumber, shieldsLeft);
        // A crash costs 100 points. With two spikes or two rows a second charge would leave 300.
        EXPECT_EQ(run.score, crashes ? 400 : 500);
        EXPECT_EQ(game.Sent("show_ReviveWnd").size(), crashes ? 1 : 0);
        EXPECT_EQ(WindowManager::Instance()->currentBoard, crashes ? WndName::gameRevive : WndName::gameplay);
    }
}

// Gives the tests below a game of their own, in which the car stays in the middle lane unless a
// test moves it.
class Judge : public testing::Test {
protected:
    void WaitForRow(int index) {
        // Rows count from 0 and are judged when they are due. Two can fall into one frame, so the
        // index may jump past the one waited for, and a test for equality could wait in vain.
        game.WaitFor("a row", [&] { return game.Run().loadedIndex >= index; });
    }
    float CarX() const { return game.Run().car->LocalPosition().x; }

    PlayedGame game;
};

TEST_F(Judge, ComboRaisesTheScoreAndFiftyHitsBringSevenSecondsOfFever) {
    std::vector<NoteData> rows;
    // Fifty notes from 0 to 2450 milliseconds in the car's own lane, so every one is hit without
    // steering. The row added after them has notes in the outer lanes only and is missed.
    for (int i = 0; i < 50; ++i) rows.push_back({.StartTime = 50 * i, .Line3 = note});
    rows.push_back({.StartTime = 3000, .Line1 = note, .Line5 = note});
    game.BeginChart(rows);
    const PlayerController& run = game.Run();

    // Row 48 is the 49th hit, one short of the fever.
    WaitForRow(48);
    EXPECT_FALSE(run.isFever);
    WaitForRow(49);
    EXPECT_TRUE(run.isFever);
    // The hit that starts the fever keeps its tip, apart from the banner.
    GameplayWnd& board = *GameplayWnd::Instance();
    EXPECT_THAT(board.perfectText->GetText(), testing::HasSubstr("x50"));
    EXPECT_GT(board.tipsCanvasGroup->alpha, 0.5f);
    ASSERT_TRUE(board.fever->Object().IsActive());
    const Rect tip = RectTransform::Of(board.perfectText->Object()).ScreenRect();
    EXPECT_TRUE(tip.Intersection(RectTransform::Of(board.fever->Object()).ScreenRect()).IsEmpty());
    // A hit brings 8 points, then 2 more each time up to 46, which the twentieth reaches. These
    // twenty make 540, and the other thirty at 46 make 1380, so 1920 in all.
    EXPECT_EQ(run.score, (8 + 46) * 20 / 2 + 46 * 30);
    const float feverStart = run.timer;

    WaitForRow(50);
    // The miss ends the combo but not the fever, which runs on for its full seven seconds.
    EXPECT_EQ(run.currentCombe, 0);
    game.WaitFor("the fever to end", [&] { return !run.isFever; });
    EXPECT_NEAR(run.timer - feverStart, 7, 0.05);
}

TEST_F(Judge, AShieldKeepsTheComboAndWithoutOneTheCarCrashes) {
    game.BeginChart({{.StartTime = 0, .Line3 = note},
                     {.StartTime = 200, .Line3 = ItemCode::cup},
                     {.StartTime = 400, .Line3 = ItemCode::coin},
                     {.StartTime = 600, .Line3 = obstacle},
                     {.StartTime = 800, .Line2 = obstacle, .Line4 = obstacle},
                     {.StartTime = 1000, .Line3 = obstacle}});
    PlayerController& run = game.Run();
    run.ShieldNumber = 1;

    // The first spike has used the shield, and row 4 has passed on either side of the car. The
    // combo of 1 is from the note alone, as cup and coin do not count towards it.
    WaitForRow(4);
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(run.ShieldNumber, 0);
    EXPECT_EQ(run.currentCombe, 1);
    EXPECT_EQ(run.GoldNumber, 1);
    // The note gives 8 points, and the cup and the coin together the other 100.
    EXPECT_EQ(run.score, 108);

    WaitForRow(5);
    // Taken right after the crash, to show that the car does not roll on while the board is on its
    // way.
    const Vec3 wreck = run.Object().Position();
    GameManager::Instance()->OnClickSetPause();  // Too late: the revive board is on its way.
    game.WaitForBoard(WndName::gameRevive, 1);
    EXPECT_EQ(run.Object().Position(), wreck);
    EXPECT_EQ(run.currentCombe, 0);
    EXPECT_EQ(run.score, 8);
}

TEST_F(Judge, TheDevelopersKeysWorkOnlyOnceTheirToolsHaveBeenOpened) {
    game.BeginChart({{.StartTime = 20'000, .Line3 = note}});
    const PlayerController& run = game.Run();
    // The planner's key only writes where the point 50 units along the road lies.
    int road = 0;
    // The expected line is worked out with the planner's own function, which also sets `road`, so
    // the test does not depend on the shape of the road.
    const double rest = SpawnNode::selectSpline(SpawnNode::Instance()->testNumber, road);
    const std::string plannerLine = fmt::format("{}__{}", ToText(rest), road);
    // The connection is never undone and may outlive this test, so the lambda shares ownership of
    // the counter instead of referring to a local variable.
    const auto plannerLines = std::make_shared<int>(0);
    App().Logs().onLine.ConnectForever(
        [plannerLines, plannerLine](LogLevel, std::string_view line) { *plannerLines += line == plannerLine; });
    const std::array keys{Key::Right, Key{'F'}, Key{'P'}};
    const auto holdTheKeys = [&] {
        for (const Key key : keys) Global<Input>().QueueKey(key, true);
        game.player.Wait(0.5);
        for (const Key key : keys) Global<Input>().QueueKey(key, false);
        // The step lets the game see the keys released. Otherwise the release and the next press
        // could fall into one frame, and the second round would not count as a new press.
        game.player.Step();
    };

    holdTheKeys();
    EXPECT_EQ(run.sf->offset.x, 0);
    EXPECT_FALSE(run.isFever);
    EXPECT_EQ(*plannerLines, 0);

    BackDoorManager::OnBloomDebug();  // As the hidden taps open the command panel.
    holdTheKeys();
    // The arrow moves the point that follows the road, not the car within it, so the car's own x
    // stays 0.
    EXPECT_EQ(run.sf->offset.x, run.maxBoundary);
    EXPECT_EQ(CarX(), 0) << "the car keeps its lane";
    EXPECT_TRUE(run.isFever);
    // The key was down for half a second and still gave one line, so it acts on the press and not
    // while held.
    EXPECT_EQ(*plannerLines, 1);
}

TEST_F(Judge, AHitClearsThePassedNotesOffTheRoadAndLeavesThoseToCome) {
    game.BeginChart(
        {{.StartTime = 0, .Line1 = note}, {.StartTime = 300, .Line3 = note}, {.StartTime = 600, .Line3 = note}});
    const auto onTheRoad = [] {
        std::vector<float> times;
        for (const auto& item : SpawnNode::Instance()->noteContent->GetAllInChildren<NoteItem>()) {
            // Items put aside are kept far above the road, so the height tells them from those
            // still in play.
            if (item->Object().Name() == "1101" && item->Object().Position().y < 50) times.push_back(item->startTime);
        }
        return times;
    };
    WaitForRow(0);
    // The car is in the middle lane and has missed the first note, which stays on the road for
    // now. The hit at 300 then clears it together with the note that was hit.
    EXPECT_THAT(onTheRoad(), testing::UnorderedElementsAre(0, 300, 600));
    WaitForRow(1);
    EXPECT_THAT(onTheRoad(), testing::ElementsAre(600));
}

TEST_F(Judge, SmallJumpsInQuickSuccessionHopOnce) {
    game.BeginChart({{.StartTime = 0, .During = 1000, .Line3 = ItemCode::smallJump},
                     {.StartTime = 400, .During = 1000, .Line3 = ItemCode::smallJump}});
    const PlayerController& run = game.Run();
    WaitForRow(0);
    game.player.Wait(0.5);
    EXPECT_NEAR(run.car->LocalPosition().y, 0.6, 0.02);
    // This is 1.2 seconds after the first jump began. Had the one at 400 started anew, the car
    // would be in the air until 1.4.
    game.player.Wait(0.7);
    EXPECT_EQ(run.car->LocalPosition().y, 0);
    EXPECT_EQ(run.cartype, PlayerController::CarType::normal);
    EXPECT_TRUE(run.isSmallJump);
}

TEST_F(Judge, ADragSteersFromWhereTheCarIsAndStopsAtTheEdge) {
    game.BeginChart({{.StartTime = 0, .Line4 = note}});
    // A drag across the whole 540 pixels moves the car by MoveRate, so this many pixels make one
    // lane of 0.325.
    const float lanePixels = 0.325f * 540 / game.Run().MoveRate;

    // The finger goes down far from the car, so only the distance it moves may count, not where it
    // is.
    game.player.Drag({100, 700}, {100 + lanePixels, 700}, 0.2);
    EXPECT_NEAR(CarX(), 0.325, 0.001);
    WaitForRow(0);
    EXPECT_EQ(game.Run().getNodeCount, 1);

    // What goes beyond the edge is forgotten, so the way back starts at once.
    game.player.Press({20, 700});
    game.player.Move({520, 700});
    EXPECT_EQ(CarX(), 0.65f);
    // One lane back from the furthest point must bring the car one lane in from the edge, to
    // 0.325. If the excess were remembered, the car would stay at 0.65 until it was used up.
    game.player.Move({520 - lanePixels, 700});
    EXPECT_NEAR(CarX(), 0.325, 0.001);

    // A pointer that has moved during a pause does not throw the car across the road.
    game.PauseAndResume([] { Global<Input>().QueueMove({30, 100}); });
    game.player.Wait(0.1);
    EXPECT_NEAR(CarX(), 0.325, 0.001);
}

}  // namespace
}  // namespace hm
