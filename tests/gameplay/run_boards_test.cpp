// The boards around a run: loading, the revive and the settlement.

#include "content/localisation/language_manager.h"
#include "data/constants/const.h"
#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "data/table/loaded_texts.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_level.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/road/item_code.h"
#include "played_game.h"
#include "screens/play/result/game_over_wnd.h"
#include "screens/play/result/settlement_rules.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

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
    EXPECT_EQ(DiamondsEarned(45, 50, 100, 12, 0.2f), 122);
    EXPECT_EQ(DiamondsEarned(0, 0, 100, 12, 0), 12);
    EXPECT_EQ(CompletionPercent(30, 120), 25);
    EXPECT_EQ(CompletionPercent(122, 120), 100);
    EXPECT_FLOAT_EQ(MileageGain(150, 160, 20), 630);
    EXPECT_FLOAT_EQ(MileageGain(60, 90, 14), 294);
    EXPECT_EQ(StretchAt({150, 1000}, 150).to, 1000);
    EXPECT_EQ(StretchAt({150, 1000}, 3000).to, 5000);
}

TEST(LevelLoad, ARecordThatNoRoadFitsLeadsHomeAndTheNextSongLoads) {
    PlayedGame game;
    const SongPtr broken = game.Songs().front();
    broken->JumpTime = "10000,20000";
    broken->JumpDuring = "1000";
    GameManager::Instance()->EnterGame(broken, Event_Type::btn_main_play);
    game.WaitForBoard(WndName::loading);
    game.WaitForBoard(WndName::level, 5);
    game.WaitFor("the level to go", [] { return !PlayerController::Instance(); });

    game.Load(game.Songs().at(1));
    game.Begin();
}

TEST(LevelLoad, AnEmptyChartIsNoChartSoTheSongGivesUpAfterFortySeconds) {
    PlayedGame game;
    const SongPtr song = game.Songs().front();
    LoadedTexts::Instance().Set(Const::GetNotePath(song->Note), "");
    GameManager::Instance()->EnterGame(song, Event_Type::btn_main_play);
    game.WaitForBoard(WndName::loading);
    game.player.Wait(39);
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::loading);
    game.WaitForBoard(WndName::level, 5);
    EXPECT_FALSE(PlayerController::Instance());
}

void Crash(PlayedGame& game) {
    game.BeginChart({{.StartTime = 0, .Line3 = ItemCode::obstacle}});
    game.WaitForBoard(WndName::gameRevive);
    game.player.Wait(0.5);
}

TEST(Revive, AnOfferThatRunsOutSettlesTheRunOnce) {
    PlayedGame game;
    Crash(game);
    EXPECT_EQ(DataManager::RevivePopAdiAndTimes().count, 0);
    game.player.Wait(4);
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::gameRevive);
    game.WaitForBoard(WndName::gameOver, 2);

    GameOverWnd::Instance()->CallGameOverPanel();
    EXPECT_EQ(DataManager::PlayerAllPlaySongNumber(), 1);
    EXPECT_EQ(DataManager::Mileage(), 150);
}

TEST(Settlement, TheBestRowReadsFromTheRightInARightToLeftLanguage) {
    PlayedGame game;
    LanguageManager::UseLanguage("Arabic");
    Crash(game);
    game.WaitForBoard(WndName::gameOver, 6);

    std::vector<std::string> leftToRight;
    for (const auto& child : GameOverWnd::Instance()->BestScore->Object().Parent()->Children())
        leftToRight.push_back(child->Name());
    EXPECT_THAT(leftToRight, testing::ElementsAre("bestImage", "BestScore", "caption"));
}

TEST(Revive, TheInterstitialExperimentInterruptsOnceADay) {
    for (const bool shownToday : {false, true}) {
        PlayedGame game;
        Const::SetSelectedChannel(ItemConstData::adi1);
        if (shownToday) DataManager::SetRevivePopAdiAndTimes(DayCounter().Counted());
        Crash(game);
        EXPECT_EQ(DataManager::RevivePopAdiAndTimes().count, 1);
        EXPECT_EQ(Time::Scale() == 0, !shownToday) << "an advertisement stops the game's clock";
    }
}

}  // namespace
}  // namespace hm
