/*
 * Plays the whole game through script lines and checks which popups come on the result board,
 * before a run and on coming home, and how often. A test sets up saved values such as the mileage
 * or the diamonds, plays a run, and asks CanTap whether the popup's button can be reached. The
 * fixture has already launched day 0 when a test begins. Launching again keeps the saved data,
 * which is how the tests see that gifts and daily limits outlast a restart. The last test opens
 * popups straight from a table instead of earning them.
 */
#include "data/cars/car_data_manager.h"
#include "data/constants/const.h"
#include "data/currency/diamonds_manager.h"
#include "data/state/data_manager.h"
#include "engine/storage/key_value_store.h"
#include "gameplay/flow/game_manager.h"
#include "returning_player.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/lists/ui_song_item.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/songs/level_wnd.h"

namespace hm {
namespace {

constexpr int freeColourCar = 3004;

CarPtr Car(int id) {
    return CarDataManager::Instance().GetItem(id);
}

// Looks the car up in the shop board's dictionary at each call, so a test asks again after a
// launch; at() throws for a car that is not there.
const ColorData& ColorsOf(int carId) {
    return CarShopWnd::Instance()->ColorDataDic.at(carId);
}

class Popups : public ReturningPlayer {
protected:
    /// Leaves neither the free colour nor a mileage reward to come.
    static void SkipGifts() {
        // With this set, the second result brings no colour.
        PlainStore().SetInt("FreeColor", 1);
        // A run from 1000 earns nothing: the diamonds come to a run that starts at 899, the car to
        // one that starts at 1799.
        DataManager::SetMileage(1000);
    }

    /// Enters a song, and tells whether a car is recommended before its run.
    bool EnterSongAndSeeCar() {
        // When this returns false, the run is waiting for its start tap and GiveUpRun can follow.
        // When it returns true, the offer is still open and must be answered first.
        StartSong(GameManager::GetSongIdData(1001));
        Play("wait-board gameplay\nwait 1");
        return CanTap("Continueok_button");
    }

    /// Plays, goes home, and tells whether songs are offered there.
    bool ComeHomeAndSeeSongs() {
        PlayBriefly();
        Play("tap homeButton\nwait-board level\nwait 1");
        return CanTap("diamondSong_CloseButton");
    }
};

TEST_F(Popups, TheSecondResultOfALaunchGivesAColourAndItsCarOnce) {
    DataManager::SetMileage(1000);
    PlayBriefly();
    EXPECT_FALSE(CanTap("UnlockFreeColorReceiveBtn"));
    PlayBriefly();
    Play("tap UnlockFreeColorReceiveBtn\nwait-board gameplay");

    Launch(1);
    Play("expect car 3004\nexpect texts In use");
    // Read after the relaunch, so the colour and the car in use must both have been saved.
    EXPECT_EQ(ColorsOf(freeColourCar).ChosenId(), 4);
    PlayBriefly();
    PlayBriefly();
    // A popup would cover the home button, so reaching it shows that two more results brought no
    // second gift.
    EXPECT_TRUE(CanTap("homeButton"));
}

// The run is given up by hand here because GiveUpRun would wait until the offer is up. Going home
// half a second after the result board opens leaves before it.
TEST_F(Popups, AFreeColourLeftBehindOnTheResultBoardComesAtTheNextResultOnce) {
    DataManager::SetMileage(1000);
    PlayBriefly();
    StartSong(GameManager::GetSongIdData(1001));
    Play(R"(wait-board gameplay
            wait 1
            tap startGameplayButtonObject
            wait 2.5
            tap pauseButton
            wait 0.5
            tap returnButton
            wait-board gameOver
            wait 0.5)");
    if (CanTap("closeAd")) Play("tap closeAd\nwait 0.2");
    Play("tap homeButton\nwait-board level\nwait 3");
    EXPECT_FALSE(CanTap("UnlockFreeColorReceiveBtn"));

    PlayBriefly();
    EXPECT_TRUE(CanTap("UnlockFreeColorReceiveBtn"));
    // Closed without receiving; the gift still counts as given, and the next result does not offer
    // it again.
    Play("tap close\nwait 0.5");
    PlayBriefly();
    EXPECT_FALSE(CanTap("UnlockFreeColorReceiveBtn"));
}

TEST_F(Popups, TheFreeColourIsTheFirstListedOneStillLockedAndNoneWhenAllAreOwned) {
    const ColorData& colors = ColorsOf(freeColourCar);
    colors.Unlock(3);
    PopWnd::Instance()->SetUnlockFreeColorActive(freeColourCar, true);
    // The colour is unlocked as soon as the popup opens; the tap below only chooses it and enters
    // a run.
    EXPECT_TRUE(colors.IsUnlocked(2));
    Play("wait 0.3\ntap UnlockFreeColorReceiveBtn\nwait-board gameplay\nexpect car 3004");
    EXPECT_EQ(colors.ChosenId(), 3);

    // No locked colour is left for this car now, so the same call must show nothing.
    PopWnd::Instance()->SetUnlockFreeColorActive(freeColourCar, true);
    Play("wait 0.3");
    EXPECT_FALSE(CanTap("UnlockFreeColorReceiveBtn"));
}

TEST_F(Popups, MileagePaysASongThenDiamondsThenACar) {
    PlainStore().SetInt("FreeColor", 1);
    PlayBriefly();
    Play("tap NewBgUseBtn\nwait-board gameplay\nexpect song 1005\nwait 1");

    DataManager::SetMileage(899);
    // The reward's button has already opened a run of song 1005, so it is given up without
    // starting another song.
    GiveUpRun();
    const int diamonds = DiamondsManager::Instance()->Diamonds();
    EXPECT_GE(diamonds, 500);
    Play(fmt::format("expect texts +500\nexpect texts {}\ntap NewBgUseBtn\nwait 0.5", diamonds));
    // The 500 were paid when the offer appeared; the tap must not pay them a second time.
    EXPECT_EQ(DiamondsManager::Instance()->Diamonds(), diamonds);
    EXPECT_TRUE(CanTap("homeButton"));

    DataManager::SetMileage(1799);
    PlayBriefly();
    Play("expect texts Dunehopper\ntap NewBgUseBtn\nwait-board gameplay");

    Launch(0);
    Play("expect car 3005\nexpect texts In use");
    EXPECT_EQ(GameManager::GetSongIdData(1005)->IsUnLock(), 1);
}

TEST_F(Popups, AMileageRewardThatTheFreeColourDisplacesComesAfterTheNextRun) {
    DataManager::SetMileage(200);
    PlayBriefly();
    DataManager::SetMileage(899);
    // This is the second result of the launch, where the colour is due as well, and the colour
    // wins.
    PlayBriefly();
    EXPECT_FALSE(CanTap("NewBgUseBtn"));
    Play("tap UnlockFreeColorReceiveBtn\nwait-board gameplay\nwait 1");
    GiveUpRun();
    EXPECT_TRUE(CanTap("NewBgUseBtn"));
}

TEST_F(Popups, ACarIsRecommendedAfterTwoSongsAndTwiceADayAtMost) {
    SkipGifts();
    PlayBriefly();
    // One song has been played so far. Giving up this run makes it two, and the next entry brings
    // the offer.
    EXPECT_FALSE(EnterSongAndSeeCar());
    GiveUpRun();
    ASSERT_TRUE(EnterSongAndSeeCar());
    Play("expect texts Pipit\ntap Nothanks_button\nexpect car 3001");

    // Sets the count of played songs by hand, so that only the daily limit can hold the offer
    // back.
    const auto relaunchWithTwoSongsPlayed = [this](int day) {
        Launch(day);
        DataManager::SetRecommendCarPlaySongNumber(2);
    };
    relaunchWithTwoSongsPlayed(0);
    ASSERT_TRUE(EnterSongAndSeeCar());
    Play("expect texts Brawler\ntap Continueok_button\nwait 6\ntap collectReward\nwait 1\nexpect car 3003");
    EXPECT_EQ(Car(3003)->IsUnLock(), 1);

    // Two offers were made on day 0, one declined and one accepted, so a third must wait for day
    // 1, even after a relaunch.
    relaunchWithTwoSongsPlayed(0);
    EXPECT_FALSE(EnterSongAndSeeCar());
    relaunchWithTwoSongsPlayed(1);
    EXPECT_TRUE(EnterSongAndSeeCar());
}

TEST_F(Popups, AffordableSongsAreOfferedOnComingHomeOnceADay) {
    SkipGifts();
    EXPECT_FALSE(ComeHomeAndSeeSongs());
    DiamondsManager::Instance()->SetDiamonds(500);
    ASSERT_TRUE(ComeHomeAndSeeSongs());
    // Closing spends nothing, so it is the day and not the balance that holds the offer back after
    // the next launch.
    Play("tap diamondSong_CloseButton");

    Launch(0);
    EXPECT_FALSE(ComeHomeAndSeeSongs());

    Launch(1);
    ASSERT_TRUE(ComeHomeAndSeeSongs());
    Play("tap song_1011/card/mLockInfo/mBtnCostEnter\nwait-board gameplay\nwait 1\nexpect song 1011");
    EXPECT_LT(DiamondsManager::Instance()->Diamonds(), 500);
    EXPECT_FALSE(CanTap("diamondSong_CloseButton"));
}

TEST_F(Popups, TheRatingIsRefusedOnThisChannelAndOnOthersLeadsToTheStoreWithFiveStars) {
    PopWnd::Instance()->ShowPopWndRateUs();
    Play("wait 0.5");
    EXPECT_FALSE(CanTap("RateUsSureButton"));

    Const::SetChannel(Const::ChannelEnum::OverSea);
    // Four stars go first, because five set the flag that the check reads.
    for (const int stars : {4, 5}) {
        PopWnd::Instance()->ShowPopWndRateUs();
        Play(fmt::format("wait 0.5\ntap RateUsSureButton\ntap star{}\ntap RateUsSureButton", stars));
        EXPECT_EQ(DataManager::RateUsIsAlready(), stars == 5);
    }
}

struct Opening {
    const char* closeButton;
    // A plain function pointer, so the lambdas capture nothing. They look up cars, songs and cells
    // when called, since the table exists before any game runs.
    void (*open)(PopWnd& hub);
};

SongPtr LockedSong() {
    return GameManager::GetSongIdData(1030);
}

// Takes the first song cell under the level board and makes it show the locked song, for popups
// that want a cell and not a song.
Ref<UISongItem> CellOfLockedSong() {
    const auto cell = LevelWnd::Instance()->Object().GetInChildren<UISongItem>();
    cell->SetData(LockedSong());
    return cell;
}

// The popups open one after another in a single launch, so a row meets whatever the rows before it
// changed.
const Opening everyPopup[] = {
    {"Insufficient_CloseBtn", [](PopWnd& hub) { hub.ShowPopWndInsufficient(CellOfLockedSong()); }},
    {"Insufficient_CloseBtn", [](PopWnd& hub) { hub.ShowPopWndInsufficient(Car(3010), nullptr); }},
    {"Insufficient_CloseBtn", [](PopWnd& hub) { hub.ShowPopWndInsufficient(ColorsOf(3001), 4, nullptr); }},
    {"Close", [](PopWnd& hub) { hub.ShowPopWndBySong(CellOfLockedSong()); }},
    {"Close", [](PopWnd& hub) { hub.ShowPopWndByCar(Car(3007), nullptr); }},
    {"Close", [](PopWnd& hub) { hub.ShowPopWndByColor(ColorsOf(3001), 0, nullptr); }},
    {"Close", [](PopWnd& hub) { hub.ShowPopWndCurrencies(100); }},
    {"Close", [](PopWnd& hub) { hub.ShowPopWndByCarForCarShop(Car(3006), nullptr); }},
    {"Close", [](PopWnd& hub) { hub.ShowPopWndByCarForCarShop(Car(3009), nullptr); }},
    {"close", [](PopWnd& hub) { hub.ShowShieldPop(nullptr); }},
    {"NewBgPopCloseBtn", [](PopWnd& hub) { hub.NewBgPop(Car(3003), nullptr, PopType::recommendCar); }},
    {"NewBgPopCloseBtn", [](PopWnd& hub) { hub.NewBgPop(Car(3002), nullptr, PopType::guideCar); }},
    {"NewBgPopCloseBtn", [](PopWnd& hub) { hub.NewBgPop(Car(3005), nullptr, PopType::mileRewardCar); }},
    {"NewBgPopCloseBtn", [](PopWnd& hub) { hub.NewBgPop(nullptr, LockedSong(), PopType::mileRewardSong); }},
    {"NewBgPopCloseBtn", [](PopWnd& hub) { hub.NewBgPop(nullptr, nullptr, PopType::mileRewardCoin); }},
    {"close", [](PopWnd& hub) { hub.SetUnlockFreeColorActive(freeColourCar, true); }},
    {"close", [](PopWnd& hub) { hub.SetUnlockCarActive(3008, true); }},
    {"FreeSongCloseBtn", [](PopWnd& hub) { hub.SetUnlockSongActive(LockedSong(), true); }},
    {"closeBtn", [](PopWnd& hub) { hub.SettingTipsWndOpen([] {}, [] {}); }},
    {"diamondSong_CloseButton",
     [](PopWnd& hub) {
         GlobalFunc::JudgePopDiamondSong();
         hub.PopDiamondSongListView();
     }},
    {"RateUsCloseButton",
     [](PopWnd& hub) {
         // The default channel refuses this popup. The switch stays in force, but no row follows.
         Const::SetChannel(Const::ChannelEnum::OverSea);
         hub.ShowPopWndRateUs();
     }},
};

// SearchBtn lies on the board beneath: out of reach while a popup is open, and within reach again
// once it is closed.
TEST_F(Popups, EachCoversTheBoardAndCanBeClosed) {
    for (const Opening& popup : everyPopup) {
        // A failure names the row by its position in the table, counted from 0.
        SCOPED_TRACE(&popup - everyPopup);
        popup.open(*PopWnd::Instance());
        Play("wait 0.3");
        EXPECT_FALSE(CanTap("SearchBtn"));
        Play(fmt::format("tap {}", popup.closeButton));
        // Stops the test here, as a popup left open would spoil the rows that follow.
        ASSERT_TRUE(CanTap("SearchBtn"));
    }
}

}  // namespace
}  // namespace hm
