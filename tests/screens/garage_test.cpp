/*
 * Checks how cars and their colours are priced, unlocked, previewed and worn. The rule tests work
 * on CarData and ColorData values directly, while the Garage tests play the whole game through the
 * Screens fixture, tapping objects by name and then reading the managers and windows. Much of the
 * file turns on the difference between previewing and owning: a preview may change what is shown,
 * but leaving must bring back the chosen car or colour. Tests that restart do so to read what was
 * stored and not what was in memory.
 */
#include "data/cars/car_data_manager.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/scrolling/carousel.h"
#include "gameplay/player/developer_keys.h"
#include "gameplay/player/player_controller.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/home/showroom/switch_car_color.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/switcher/car_switcher.h"
#include "screens/screens_fixture.h"
#include "support/test_app.h"

namespace hm {
namespace {

using Garage = Screens;

constexpr int ember = 3001;
constexpr int brawler = 3003;

bool Owns(int carId) {
    return CarDataManager::Instance().GetItem(carId)->IsUnLock() == 1;
}

// The reference points into the shop window's own map and is good only as long as that entry, so
// ask again after a Restart(). An unknown car id makes at() throw.
const ColorData& ColorsOf(int carId) {
    return CarShopWnd::Instance()->ColorDataDic.at(carId);
}

TEST(CarRules, AnAdvertisementCarCountsEachViewAndUnlocksAtTheLast) {
    TestApp app;
    const CarData car{.CarId = 9001, .CarLockType = 2, .CarLockNum = 3};
    // The caption shows the views so far and the call then adds one. With three needed, the first
    // two calls return false and the third, made at "(2/3)", returns true and unlocks the car.
    for (const char* before : {"(0/3)", "(1/3)", "(2/3)"}) {
        EXPECT_EQ(CarAdButtonText(car), before);
        EXPECT_EQ(AdvanceCarUnlock(car), std::string_view(before) == "(2/3)");
    }
    EXPECT_EQ(car.IsUnLock(), 1);

    // A car of lock type 5 is not won by views, so the call must neither report success nor unlock
    // it.
    const CarData mileageCar{.CarId = 9002, .CarLockType = 5};
    EXPECT_FALSE(AdvanceCarUnlock(mileageCar));
    EXPECT_EQ(mileageCar.IsUnLock(), 0);
}

TEST(CarRules, ASkillShowsItsSizeAsANumberOrAPercentage) {
    // Type 1 prints the plain number, types 2 and 3 a percentage, and types 4 and 0 nothing.
    // Values such as 0.15f have no exact binary form, yet the text must come out as a whole
    // "+15%".
    const std::tuple<int, float, const char*> cases[] = {
        {1, 1, "+1"},      {1, 1.5f, "+1.5"},  {2, 0.2f, "+20%"}, {2, 0.1f, "+10%"},
        {3, 0.05f, "+5%"}, {3, 0.15f, "+15%"}, {4, 1, ""},        {0, 0, ""},
    };
    for (const auto& [type, size, text] : cases)
        EXPECT_EQ(SkillAmountText({.SkillType = type, .SkillNum = size}), text) << type << " " << size;
}

TEST(ColourRules, WithoutAChoiceTheLastFreeColourIsWornAndAnUnlockedOneIsChosen) {
    TestApp app;
    const ColorData noneFree =
        ColorData::Of({.CarId = 9001, .Color = "1,2", .ColorLockType = "1,2", .ColorLockNum = "5,2"});
    // No colour here has lock type 0, so none is free, and 0 stands for no choice.
    EXPECT_EQ(noneFree.ChosenId(), 0);

    // The four lists run in parallel. Lock type 0 marks a free colour, so indexes 0 and 3 are open
    // at the start and the last of them, with id 4, is worn. IsUnlocked, WatchedAds and
    // AdvanceUnlock take the index, while ChosenId gives the id.
    const ColorData twoFree =
        ColorData::Of({.CarId = 9002, .Color = "1,2,3,4", .ColorLockType = "0,1,2,0", .ColorLockNum = "0,5,3,0"});
    EXPECT_EQ(twoFree.ChosenId(), 4);
    EXPECT_TRUE(twoFree.IsUnlocked(0) && twoFree.IsUnlocked(3));

    // Index 2 needs three views, so the call made with two already counted is the one that returns
    // true. It also chooses that colour, whose id is 3.
    for (const int watched : {0, 1, 2}) {
        EXPECT_EQ(twoFree.WatchedAds(2), watched);
        EXPECT_EQ(twoFree.AdvanceUnlock(2), watched == 2);
    }
    EXPECT_TRUE(twoFree.IsUnlocked(2));
    EXPECT_EQ(twoFree.ChosenId(), 3);
    EXPECT_FALSE(twoFree.IsUnlocked(1));
}

TEST_F(Garage, ACarIsBoughtForItsExactPriceAndBringsItsSkillToTheNextRun) {
    // One diamond short of the price of 800. Give sets the balance and does not add to it, so the
    // later Give(800) makes exactly 800 and the purchase leaves 0.
    Give(799);
    Tap("Car/UnSelect");
    Tap("brawler/DownButton/DiamondButton");
    Tap("Insufficient_CloseBtn");
    EXPECT_FALSE(Owns(brawler));

    Give(800);
    Tap("brawler/DownButton/DiamondButton");
    Restart();
    Run("expect diamonds 0\nexpect car 3003");

    WaitAtTheStartLine();
    Run("tap-at 270 500\nwait 3");
    // The shield is the bought car's skill, read once the run has begun.
    EXPECT_EQ(PlayerController::Instance()->ShieldNumber, 1);
}

TEST_F(Garage, WatchedAdvertisementsCountAcrossARestart) {
    Tap("Car/UnSelect");
    WatchAdFrom("cinder/DownButton/AdsButton");
    Restart();
    Tap("Car/UnSelect");
    // One view of two is stored, so the car in use is still 3001 until the second view after the
    // restart.
    Run("expect texts (1/2)\nexpect car 3001");
    WatchAdFrom("cinder/DownButton/AdsButton");
    Run("expect car 3006");
}

TEST_F(Garage, ColoursUnlockByDiamondsByAdvertisementsAndFromThePopupForTooFew) {
    // The first colour costs 200, and the 50 that are left are too few for color5. The popup then
    // grants color5 for an advertisement and leaves the 50 untouched.
    Give(250);
    Tap("Car/UnSelect");
    Tap("TabColorButton");
    Tap("color1/DiamondButton");
    WatchAdFrom("color3/AdsButton");
    WatchAdFrom("color2/AdsButton");  // One of the two that it takes.
    Tap("color5/DiamondButton");
    WatchAdFrom("Insufficient_AdBtn");

    Restart();
    Run("expect diamonds 50");
    // Positions count from zero while the buttons count from one: color2, with one view of two, is
    // the false at index 1. Index 3 is open without having been tapped.
    const std::array unlocked{true, false, true, true, true, false, false};
    for (int i = 0; i < std::ssize(unlocked); ++i) EXPECT_EQ(ColorsOf(ember).IsUnlocked(i), unlocked[i]) << i;
    EXPECT_EQ(ColorsOf(ember).ChosenId(), 5);
}

TEST_F(Garage, AColourOnlyPreviewedLeavesTheCarWhicheverWayThePlayerLeaves) {
    const ColorData& colors = ColorsOf(ember);
    const std::string chosen = std::to_string(colors.ChosenId());
    // The neighbour of the chosen colour, wrapping from the last to the first, so it differs from
    // the chosen one whenever the car has two colours or more.
    const int other = (*colors.IndexOf(colors.ChosenId()) + 1) % colors.Count();
    // The first material is named after the colour's id, so its name tells which paint the car
    // wears. The car is looked up afresh on each call.
    const auto paint = [] {
        const auto car = DisplayCarManager::Instance()->DisplayCarParent->GetInChildren<SwitchCarColor>();
        return car->meshrenderer->materials.front()->name;
    };
    for (const char* away : {"Setting/UnSelect", "Song/UnSelect"}) {
        Tap("Car/UnSelect");
        Tap("TabColorButton");
        Tap(fmt::format("color{}/ClickSelect", other + 1));
        // Proves that the preview took effect; otherwise the check after coming back would pass
        // without testing anything.
        ASSERT_EQ(paint(), std::to_string(colors.IdAt(other))) << away;
        Tap(away);
        Tap("Car/UnSelect");
        EXPECT_EQ(paint(), chosen) << away;
        // Leaves the car tab, because the next round begins by tapping Car/UnSelect.
        Tap("Song/UnSelect");
    }
}

TEST_F(Garage, AColourOfALockedCarOffersTheCarFirst) {
    Give(900);
    Tap("Car/UnSelect");
    Tap("brawler/ClickSelectBtn");
    Tap("TabColorButton");
    Tap("color1/AdsButton");
    Tap("CarByColorDiamondBtn");
    // 900 less the car's 800 leaves 100. The tap on the colour has bought the car alone, so its
    // first colour stays locked.
    Run("expect diamonds 100\nexpect car 3003\nexpect tappable DiamondButton");
    EXPECT_FALSE(ColorsOf(brawler).IsUnlocked(0));
}

TEST_F(Garage, TheSwitcherNeverLetsARunStartInACarThatIsOnlyPreviewed) {
    WaitAtTheStartLine();
    Tap("OpenSwitchCarBtn", 1.5);
    Tap("cell_pipit", 1.5);
    EXPECT_EQ(GameplayWnd::Instance()->tempSelectCarid, 3002);
    // The tap that would start a run must do nothing while a locked car is previewed, and
    // ReturnBtn puts ember back.
    Run("tap-at 270 600\nwait 3\nexpect playing false");
    Tap("ReturnBtn");
    EXPECT_EQ(GameplayWnd::Instance()->tempSelectCarid, ember);

    Tap("OpenSwitchCarBtn", 1.5);
    Tap("cell_pipit", 1.5);
    WatchAdFrom("actions/ad");
    Tap("TabColorBtn", 1.5);
    // Exactly the price of the colour, so the run that follows must show a balance of 0.
    Give(200);
    Tap("cell_1", 1.5);
    Tap("actions/diamonds");
    Tap("ReturnBtn");
    Run("tap-at 270 600\nwait 3\nexpect playing true\nexpect car 3002\nexpect diamonds 0");
    EXPECT_EQ(ColorsOf(3002).ChosenId(), 1);
}

TEST_F(Garage, TheSwitcherShowsThePriceOfTheCarThatItsButtonsUnlock) {
    WaitAtTheStartLine();
    Tap("OpenSwitchCarBtn", 1.5);
    Tap("cell_brawler", 1.5);
    Tap("cell_pipit", 0.05);  // The ring is still turning when the tabs are switched.
    Tap("TabColorBtn", 0.05);
    Tap("TabCarBtn", 0.05);
    // The tabs change before the ring reaches pipit, so the selection is still brawler. The name
    // and the price must then be brawler's too, since the buttons act on the selected car.
    ASSERT_EQ(GameplayWnd::Instance()->tempSelectCarid, brawler);
    Run("expect texts Brawler\nexpect texts 800\nwait 1.5");

    Tap("cell_brawler", 1.5);
    Tap("actions/diamonds");
    // There are too few diamonds for 800, so the popup opens and its advertisement unlocks the car
    // instead.
    WatchAdFrom("Insufficient_AdBtn");
    Run("expect car 3003");
}

TEST_F(Garage, TheSwitchersCellsAreSetBackWholeAndCentredAfterEverySlide) {
    WaitAtTheStartLine();
    const Ref<CarSwitcher> switcher = GameplayWnd::Instance()->switcher;
    const auto expectCentredCellWhole = [](const Carousel& carousel) {
        const Rect tray = RectTransform::Of(carousel.Object()).ScreenRect();
        const auto cells = carousel.content->Children();
        // The centred cell is the one scaled above 1. ASSERT_NE guards the dereference below, but
        // it leaves this lambda alone and the test goes on; it also needs the lambda to return
        // void.
        const auto centred = std::ranges::find_if(cells, [](const auto& cell) { return cell->LocalScale().x > 1; });
        ASSERT_NE(centred, cells.end());
        const Rect cell = RectTransform::Of(*centred).ScreenRect();
        EXPECT_NEAR(cell.Centre().x, tray.Centre().x, 0.5f);
        EXPECT_GE(cell.min.y, tray.min.y);
        EXPECT_LE(cell.max.y, tray.max.y);
    };
    Tap("OpenSwitchCarBtn", 1.5);
    Tap("cell_pipit", 1.5);
    expectCentredCellWhole(*switcher->carCarousel);
    // After the slide the content must rest at its lowered height again, not at zero.
    EXPECT_EQ(RectTransform::Of(switcher->carCarousel->content).AnchoredPosition().y, -switcher->cellsDrop);

    Tap("TabColorBtn", 1.5);
    Tap("cell_1", 1.5);
    expectCentredCellWhole(*switcher->ColorsCarousel);
    EXPECT_EQ(RectTransform::Of(switcher->ColorsCarousel->content).AnchoredPosition().y, -switcher->cellsDrop);
}

TEST_F(Garage, ClosingTheColourViewAloneTakesBackAPreviewedColour) {
    WaitAtTheStartLine();
    const Ref<CarSwitcher> switcher = GameplayWnd::Instance()->switcher;
    const ColorData& colors = ColorsOf(ember);
    const std::string chosen = std::to_string(colors.ChosenId());
    // The switcher names its colour cells by id, unlike the garage, whose colour buttons are named
    // by position.
    const int next = colors.IdAt((*colors.IndexOf(colors.ChosenId()) + 1) % colors.Count());
    const auto paint = [] {
        return PlayerController::Instance()->car->Get<SwitchCarColor>()->meshrenderer->materials.front()->name;
    };
    Tap("OpenSwitchCarBtn", 1.5);
    Tap("TabColorBtn", 1.5);
    Tap(fmt::format("cell_{}", next), 1.5);
    ASSERT_NE(paint(), chosen);

    // Called directly, so that the colour view closes by itself without ReturnBtn and what that
    // button does besides.
    switcher->ColorReturnFunc();
    EXPECT_EQ(paint(), chosen);
    EXPECT_FALSE(switcher->OpenColorHorView->IsActive());
    EXPECT_FALSE(switcher->TopBar->IsActive());
}

TEST_F(Garage, ItsLayoutKeyWorksOnlyOnceTheDevelopersToolsHaveBeenOpened) {
    Tap("Car/UnSelect");
    const std::string line = "3002:(";  // Where the list shows that car.
    Run("key l\nwait 0.2");
    // This wait also moves the starting point of the log search, so the second one can be met only
    // by text written after the tools were opened.
    EXPECT_FALSE(WaitForLog(line, 0.5));

    DeveloperKeys::TurnOn();  // As the hidden taps on the crown counter do.
    Run("key l\nwait 0.2");
    EXPECT_TRUE(WaitForLog(line, 0.5));
}

}  // namespace
}  // namespace hm
