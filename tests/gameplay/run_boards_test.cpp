// The boards around a run: loading, the revive and the settlement.

#include <limits>

#include "content/localisation/language_manager.h"
#include "data/constants/const.h"
#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "data/table/loaded_texts.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/board_anim.h"
#include "framework/notices/toast_wnd.h"
#include "framework/pools/gameobject_pool.h"
#include "framework/pools/object_pool.h"
#include "gameplay/flow/game_level.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/road/item_code.h"
#include "gameplay/road/spawn_node.h"
#include "played_game.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/loading/loading_back.h"
#include "screens/play/result/game_over_wnd.h"
#include "screens/play/result/settlement_rules.h"
#include "services/analytics/analytic_helper.h"
#include "support/snapshot.h"

namespace hm {
namespace {

// A row that holds a note counts as one note and its coins are ignored, so the first coin is at
// 20, not at 10. The second row has coins in two lanes and gives 2.
TEST(CountChart, TakesARowAsANoteBeforeItsCoinsAndSeparatesEveryCup) {
    std::vector<NoteData> rows{{.StartTime = 10, .Line1 = ItemCode::note, .Line2 = ItemCode::coins},
                               {.StartTime = 20, .Line1 = ItemCode::coins, .Line5 = ItemCode::coins}};
    for (const int time : {30, 40, 50, 60}) rows.push_back({.StartTime = time, .Line3 = ItemCode::cup});

    const ChartCounts counts = CountChart(rows);
    EXPECT_EQ(counts.notes, 1);
    EXPECT_EQ(counts.coins, 2);
    EXPECT_EQ(counts.firstCoinMilliseconds, 20);
    EXPECT_EQ(counts.cupTimes, "30,40,50,60");
}

TEST(Settlement, PaysAndMeasuresARun) {
    // 45 of 50 earns 90 of the 100, and 12 more makes 102, which the last argument lifts to 122.
    // With a total of 0 there must be no division, and just the 12 remain.
    EXPECT_EQ(DiamondsEarned(45, 50, 100, 12, 0.2f), 122);
    EXPECT_EQ(DiamondsEarned(0, 0, 100, 12, 0), 12);
    EXPECT_EQ(CompletionPercent(30, 120), 25);
    // A run can last slightly longer than its song, so the percentage stops at 100.
    EXPECT_EQ(CompletionPercent(122, 120), 100);
    EXPECT_FLOAT_EQ(MileageGain(150, 160, 20), 630);
    EXPECT_FLOAT_EQ(MileageGain(60, 90, 14), 294);
    // A mileage that equals a mark already belongs to the next stretch, and one beyond the last
    // mark still gets an end to aim for.
    EXPECT_EQ(StretchAt({150, 1000}, 150).to, 1000);
    EXPECT_EQ(StretchAt({150, 1000}, 3000).to, 5000);
}

const ToastWnd& Toast() {
    return *ToastWnd::Instance();
}

// A toast that has faded out keeps its text, so the text counts only while the background is
// visible.
bool ToastSays(const std::string& key) {
    return Toast().toastBg->alpha > 0 && Toast().toastContent->GetText() == LanguageManager::GetValidatedString(key);
}

// The toasts are the first of the launch, which an unforced one would not be.
TEST(LevelLoad, ASongThatCannotBePlayedSaysSoInThePlayersLanguageAndTheNextSongLoads) {
    // The cases put this line twice before their rows. Those two lines alone make a chart that has
    // arrived but holds no rows, unlike an empty text, which counts as not arrived.
    const std::string header = "StartTime\tEndTime\tLineY\tDuring\tLine1\tLine2\tLine3\tLine4\tLine5\tSound\tColor\n";
    const struct {
        const char* what;
        std::function<void(SongLevelData&)> spoil;
    } cases[] = {
        {"a chart without rows",
         [&](SongLevelData& song) { LoadedTexts::Instance().Set(Const::GetNotePath(song.Note), header + header); }},
        {"a chart that does not parse",
         [&](SongLevelData& song) {
             // The word "soon" stands where StartTime needs a number.
             LoadedTexts::Instance().Set(Const::GetNotePath(song.Note),
                                         header + header + "soon\t0\t0\t0\t1101\t0\t0\t0\t0\t1\t1\n");
         }},
        {"a record that no road fits",
         [](SongLevelData& song) {
             // Two jumps with one flight time, a mismatch that RoadPlan::Parse refuses.
             song.JumpTime = "10000,20000";
             song.JumpDuring = "1000";
         }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        // Each case gets its own game, so that its toast is the first of a launch.
        PlayedGame game;
        LanguageManager::UseLanguage("German");
        const SongPtr broken = game.Songs().front();
        // This changes the song's own record through the shared pointer, so it must happen before
        // EnterGame reads it.
        spoil(*broken);
        GameManager::Instance()->EnterGame(broken, Event_Type::btn_main_play);
        game.WaitForBoard(WndName::loading);
        game.WaitForBoard(WndName::level, 5);
        EXPECT_TRUE(ToastSays("song_unplayable"));
        // ToastSays would also pass if the lookup merely gave back the key, so this makes sure
        // that a real text is shown.
        EXPECT_NE(Toast().toastContent->GetText(), "song_unplayable");
        EXPECT_FALSE(GameManager::Instance()->PrepareEnterGame);
        // The failed level has to be gone before the next song is loaded, which shows that nothing
        // of it stays behind.
        game.WaitFor("the level to go", [] { return !PlayerController::Instance(); });
        EXPECT_THAT(game.Sent("show_SettlementWnd"), testing::IsEmpty());

        game.Load(game.Songs().at(1));
        game.Begin();
    }
}

// Until a level starts, an entered song holds back the downloads and music previews: an abandoned one must not.
TEST(LevelLoad, AnAbandonedLoadEntersNothingAndAMissingChartGivesUpAfterFortySeconds) {
    for (const bool byTheBackButton : {true, false}) {
        SCOPED_TRACE(byTheBackButton ? "the back button" : "forty seconds");
        PlayedGame game;
        const SongPtr song = game.Songs().front();
        // With no chart to load, the loading board stays up until the player leaves it or time
        // runs out.
        LoadedTexts::Instance().Set(Const::GetNotePath(song->Note), "");  // An empty chart has not arrived.
        GameManager::Instance()->EnterGame(song, Event_Type::btn_main_play);
        game.WaitForBoard(WndName::loading);
        if (byTheBackButton) {
            const SceneObject& back = LoadingBack::Instance()->BackBtn->Object();
            // The button may not be tappable in the board's first frames, so the tap waits until
            // it has a point on the screen.
            game.WaitFor("the back button", [&] { return UiQueries::TapPoint(back).has_value(); });
            game.player.Tap(FlipY(UiQueries::TapPoint(back).value()));
        } else {
            // At 39 seconds the board must still be waiting, and the wait of 5 seconds below then
            // has to see it give up.
            game.player.Wait(39);
            EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::loading);
        }
        game.WaitForBoard(WndName::level, 5);
        EXPECT_FALSE(PlayerController::Instance());
        EXPECT_FALSE(GameManager::Instance()->PrepareEnterGame);
        // Only the timeout blames the connection; a player who went back by choice gets no such
        // message.
        EXPECT_EQ(ToastSays("net_connection_failed"), !byTheBackButton);
    }
}

// One obstacle in the middle lane at time 0 ends the run at once, without any steering. On return
// the revive offer is open and its time has been running for at least half a second.
void Crash(PlayedGame& game) {
    game.BeginChart({{.StartTime = 0, .Line3 = ItemCode::obstacle}});
    game.WaitForBoard(WndName::gameRevive);
    game.player.Wait(0.5);
}

TEST(Revive, AnOfferThatRunsOutSettlesTheRunOnce) {
    PlayedGame game;
    Crash(game);
    // Without the experiment's channel no advertisement is counted;
    // TheInterstitialExperimentInterruptsOnceADay covers the other case.
    EXPECT_EQ(DataManager::RevivePopAdiAndTimes().count, 0);
    // Together with the half second in Crash, the offer is still open after 4.5 seconds and has to
    // be gone by about 6.5.
    game.player.Wait(4);
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::gameRevive);
    game.WaitForBoard(WndName::gameOver, 2);

    // Asks for the result a second time. The song count and the mileage below must stay as one
    // settlement left them.
    GameOverWnd::Instance()->CallGameOverPanel();
    EXPECT_EQ(DataManager::PlayerAllPlaySongNumber(), 1);
    EXPECT_EQ(DataManager::Mileage(), 150);
}

TEST(Settlement, TheNextButtonReportsItsTapAndEntersTheNextSongOnce) {
    PlayedGame game;
    Crash(game);
    game.WaitForBoard(WndName::gameOver, 6);
    game.player.Wait(3);
    // The first result of a launch brings an offer over the board.
    const auto close = UiQueries::TapPoint(*FindObject("NewBgPopCloseBtn"));
    ASSERT_TRUE(close);
    game.player.Tap(FlipY(*close));
    game.player.Wait(1);
    // Read before the tap, because entering the next song replaces the current id, while the
    // report must name the song that was left.
    const int crashed = GameManager::Instance()->currentSongId;
    const SongPtr next = GameOverWnd::Instance()->NextSongLevelData;
    // The button can lead on only to a song that exists and is unlocked; otherwise the checks
    // below would mean nothing.
    ASSERT_TRUE(next && next->IsUnLock() == 1);

    // The point is worked out once, so that the second tap lands on the same spot even if the
    // button has gone by then.
    const Vec2 button = FlipY(UiQueries::TapPoint(*FindObject("NextBtn")).value());
    game.player.Tap(button);
    game.player.Tap(button);
    game.WaitForBoard(WndName::gameplay);
    // Two taps must give a single report, and a single further PLAY event below.
    const auto reports = game.Sent("click_SettlementWnd_nextsong");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.front()["songid"], std::to_string(crashed));
    EXPECT_EQ(game.Sent("PLAY").size(), 2) << "the crashed run and the next song";
    EXPECT_EQ(GameManager::Instance()->currentSongId, next->SongId);
}

TEST(Settlement, TheBestRowReadsFromTheRightInARightToLeftLanguage) {
    PlayedGame game;
    // Set before the run, so that the result board opens in this language.
    LanguageManager::UseLanguage("Arabic");
    Crash(game);
    game.WaitForBoard(WndName::gameOver, 6);

    std::vector<std::string> leftToRight;
    // The children's order is their order from left to right, so the caption, which is read first,
    // must come last.
    for (const auto& child : GameOverWnd::Instance()->BestScore->Object().Parent()->Children())
        leftToRight.push_back(child->Name());
    EXPECT_THAT(leftToRight, testing::ElementsAre("bestImage", "BestScore", "caption"));
}

TEST(Revive, TheInterstitialExperimentInterruptsOnceADay) {
    for (const bool shownToday : {false, true}) {
        PlayedGame game;
        Const::SetSelectedChannel(ItemConstData::adi1);
        // Marks today's advertisement as already shown, and has to be done before the crash, which
        // is when the counter is consulted.
        if (shownToday) DataManager::SetRevivePopAdiAndTimes(DayCounter().Counted());
        Crash(game);
        // One either way: the first case counts the advertisement it has just shown, and the
        // second must not add to the one from earlier today.
        EXPECT_EQ(DataManager::RevivePopAdiAndTimes().count, 1);
        EXPECT_EQ(Time::Scale() == 0, !shownToday) << "an advertisement stops the game's clock";
    }
}

/// Lights the next crown as the run does when the car has taken a cup low in the middle lane.
void LightCrown() {
    // Lanes count from zero, so 2 is the middle one. Both queues get an entry for the same cup,
    // and they have to be filled before ShowTrophy is called.
    SpawnNode::Instance()->trophyPosQue.push_back(2);
    SpawnNode::Instance()->trophyHeightQue.push_back(false);
    GameplayWnd::Instance()->ShowTrophy();
}

// A crown counts as in flight for as long as its trail is spawned from the pool.
bool CrownInFlight() {
    return ObjectPool::CountSpawned(GameobjectPool::me()->spawnItemDic.at("CrownTrailParticles")) > 0;
}

/// The pixel that the crown flights change most.
struct FlightPixel {
    Vec2 at{0};        // A screen point.
    Color seen;        // In the frame.
    float change = 0;  // The most that the flights change any of its channels.
};

/// Of the frame, or only of its pixels within `radius` of the screen point `near`.
FlightPixel MostChangedByCrownFlights(const std::string& name, Vec2 near = Vec2(0),
                                      float radius = std::numeric_limits<float>::infinity()) {
    const Picture with = Snapshot(name);
    Camera& effects = *WindowManager::Instance()->pointEffectCamera;
    // With an empty mask this camera draws nothing. No frame is run between the two pictures, so
    // they differ only by what it draws.
    const std::uint32_t mask = std::exchange(effects.cullingMask, 0);
    const Picture without = Global<Renderer>().Capture();
    // Put back at once, or the flights would stay hidden in later frames.
    effects.cullingMask = mask;

    // If nothing differs, this is returned as it is, with a change of 0.
    FlightPixel most;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            // Takes the centre of the pixel and turns the rows over, since the picture counts from
            // the top and screen points from the bottom: in a picture 100 high, row 0 lies at
            // 99.5.
            const Vec2 at(static_cast<float>(x) + 0.5f, static_cast<float>(with.height - y) - 0.5f);
            if (glm::distance(at, near) > radius) continue;
            const Color seen = with.At(x, y).ToColor();
            const Color change = seen - without.At(x, y).ToColor();
            // The largest difference in a single colour channel; alpha is left out.
            const float changed = std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)});
            if (changed > most.change) most = {at, seen, changed};
        }
    }
    return most;
}

// Weights the channels as the eye does, green most and blue least. The weights add up to 1, so
// white gives 1.
float Brightness(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

std::string ToString(const FlightPixel& pixel) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f}) at {:.0f}, {:.0f}", pixel.seen.r * 255, pixel.seen.g * 255,
                       pixel.seen.b * 255, pixel.at.x, pixel.at.y);
}

/// Where the head of the one crown in flight is on the screen.
Vec2 CometOnScreen() {
    // Needs a crown in flight, since at(0) throws when the list is empty.
    const auto comets = ObjectPool::GetSpawned(GameobjectPool::me()->spawnItemDic.at("CrownTrailParticles"));
    return Vec2(WindowManager::Instance()->pointEffectCamera->WorldToScreenPoint(comets.at(0)->Position()));
}

TEST(CrownFlight, ReachesItsSlotAsBrightAsItLeavesTheCar) {
    constexpr float headRadius = 20;  // Screen pixels around the comet's head.
    PlayedGame game;
    // A chart without rows leaves the run free of obstacles and of other crowns that could disturb
    // the pictures.
    game.BeginChart({});
    const Vec2 slot = RectTransform::Of(GameplayWnd::Instance()->Trophys.at(0)).ScreenRect().Centre();
    LightCrown();
    game.player.Wait(0.1);
    const FlightPixel leaving = MostChangedByCrownFlights("crown_leaving", CometOnScreen(), headRadius);

    // The last frame of the flight, which ends within a frame's travel of its slot, beside the score.
    FlightPixel arriving;
    // Each frame near the slot overwrites the one before, so what remains is the last frame in
    // which the crown still flew.
    while (CrownInFlight()) {
        const Vec2 head = CometOnScreen();
        // Pictures are taken only within 150 pixels of the slot, which spares two captures for
        // each earlier frame.
        if (glm::distance(head, slot) < 150) arriving = MostChangedByCrownFlights("crown_arriving", head, headRadius);
        game.player.Step();
    }
    // The brightest change may lie up to 20 pixels from the head, which leaves 40 for the last
    // frame's travel.
    EXPECT_LT(glm::distance(arriving.at, slot), 60) << ToString(arriving);
    // Its particles shrink on the way, but its head stays about as bright unless something is drawn over it.
    EXPECT_GE(Brightness(arriving.seen), 0.9f * Brightness(leaving.seen))
        << "leaving " << ToString(leaving) << ", arriving " << ToString(arriving);
}

TEST(CrownFlight, ShowsInPlayAndOnlyThroughTheDimmerOfABoardThatCoversIt) {
    const struct {
        WndName board;
        const char* dimmer;
        void (*open)();
        std::vector<double> looks;  // Seconds after the board has opened.
    } cases[] = {
        {WndName::pause, "dialog/dimmer", [] { GameManager::Instance()->OnClickSetPause(); }, {0.2, 1.2}},
        // The clock runs on behind the revive board, which opens half a second after the crash: the crown lands soon.
        {WndName::gameRevive, "page/dimmer", [] { PlayedGame::Run().CarScript->Func1201(); }, {0.1}},
    };
    for (const auto& [board, dimmer, open, looks] : cases) {
        PlayedGame game;
        game.BeginChart({});
        LightCrown();
        game.player.Wait(0.1);
        // Shows first that an uncovered crown changes the picture strongly; without that, a small
        // change under the board would prove nothing.
        EXPECT_GT(MostChangedByCrownFlights("crown_in_play").change, 0.5f) << ToString(board);

        open();
        game.WaitForBoard(board, 2);
        const SceneObject& shown = WindowManager::Instance()->boards[static_cast<int>(board)]->Object();
        // A dimmer with an alpha of 0.8 lets a fifth of any change through, so the limit below
        // would be 0.2 plus 0.02 for rounding.
        const float letThrough = 1 - shown.Find(dimmer)->Get<Image>()->color.a;
        double waited = 0;
        for (const double look : looks) {
            // The looks count from the opening of the board, so each wait is only the difference:
            // 0.2 and then 1 second for the pause board.
            game.player.Wait(look - waited);
            waited = look;
            // A crown that has already landed changes nothing and would pass the next check
            // without testing it.
            ASSERT_TRUE(CrownInFlight()) << ToString(board) << " " << look;
            EXPECT_LE(MostChangedByCrownFlights(fmt::format("crown_under_{}", ToString(board))).change,
                      letThrough + 0.02f)
                << ToString(board) << " " << look;
        }
    }
}

}  // namespace
}  // namespace hm
