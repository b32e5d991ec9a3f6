/*
 * Checks the state that outlives a run: typed preferences, launch type, day counters, settings,
 * revenue milestones and the purse. The tests write through the DataManager and GameDataManager
 * functions and read back either the same way or straight from the plain or protected store, which
 * pins down the keys as well as the values. Time comes from the app's own clock, so a new day is
 * an assignment and a new run is a call to Restart. Signals and messages are collected in heard,
 * where their order can be checked.
 */
#include <functional>

#include <gmock/gmock.h>

#include "data/constants/item_const_data.h"
#include "data/currency/diamonds_manager.h"
#include "data/data_signals.h"
#include "data/state/data_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/core/message_bus.h"
#include "engine/host/device.h"
#include "engine/storage/key_value_store.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::ElementsAre;

class SavedState : public testing::Test {
protected:
    void SetDate(DateTime date) { app.now = date.ToInstant(); }

    TestApp app;
    std::vector<std::string> heard;
};

TEST_F(SavedState, ATypeRefusesTheOperationsThatAreNotItsOwn) {
    EXPECT_EQ(GameDataManager::GetInt(PrefsType::diamonds, 1000), 1000);
    // A refused read gives 0 and not the caller's default of 7, while a supported type without a
    // stored value gives the default, as diamonds does above.
    EXPECT_EQ(GameDataManager::GetInt(PrefsType::fevorite, 7), 0);
    EXPECT_EQ(GameDataManager::GetIntPerLevelPrefs(PrefsType::score, "1001", 7), 0);

    GameDataManager::SetInt(PrefsType::dailyBonusCount, 4);
    // Reading this type is supported although writing it is not. Getting the default 7 back shows
    // that the 4 was not stored.
    EXPECT_EQ(GameDataManager::GetInt(PrefsType::dailyBonusCount, 7), 7);
    EXPECT_TRUE(app.Logged("SetInt: PrefsType dailyBonusCount missing in switch!"));

    GameDataManager::SetIntPerLevelPrefs(PrefsType::crowns, -42, 3);
    EXPECT_EQ(GameDataManager::GetIntPerLevelPrefs(PrefsType::crowns, "-42", 0), 3);
    // The key is the type's name followed directly by the level, so the dash is the sign of -42.
    // The level is written as a number and read as a text, and both must lead to this key.
    EXPECT_EQ(ProtectedStore().GetInt("crowns-42"), 3);
}

TEST_F(SavedState, TheLaunchTypeHoldsForAWholeRun) {
    using enum GameDataManager::ApplicationLaunchTypes;
    for (const auto& [version, type] :
         {std::pair("1", firstLaunch), {"1", normalLaunch}, {"2", firstLaunchAfterUpdate}}) {
        Global<Device>().appVersion = version;
        // The first call is made for its effect on the second: the type has to stay the same
        // within a run, even after this version has been seen. Restart begins the next run, where
        // version 1 is no longer new.
        GameDataManager::ApplicationLaunchType();
        EXPECT_EQ(GameDataManager::ApplicationLaunchType(), type);
        app.Restart();
    }
}

TEST_F(SavedState, ATemporaryUnlockEndsWithItsThirdRound) {
    GameDataManager::TemporaryUnlockLevel(7);
    // The unlock survives the first two counted rounds and is gone as soon as the third is
    // counted.
    for (const bool unlocked : {true, true, false}) {
        GameDataManager::AddPlayCounterForTemporaryUnlockLevel(7);
        EXPECT_EQ(GameDataManager::IsLevelUnlockedTemporary(7), unlocked);
    }
}

// Two kinds of counter meet the same midnight. The first has a fixed key, so its count of 2 is
// still there on January 1; it no longer counts as reached today, and the next count makes it 3
// under the new date. The second has the day of the year in its key, 365 for December 31, so on
// day 1 it finds nothing stored and starts from 0.
TEST_F(SavedState, ADayCounterKeepsItsCountOverNightUnlessItsKeyIsTheDays) {
    using namespace DataManager;
    SetDate({2026, 12, 31, 23});
    SetPopRateUsDateAndTimes(PopRateUsDateAndTimes().Counted().Counted());
    SetPopRecommendCarAndTimes(PopRecommendCarAndTimes().Counted());
    EXPECT_EQ(PlainStore().GetString("PopRecommendCarAndTimes_365"), "12/31/2026#1");
    EXPECT_TRUE(PopRateUsDateAndTimes().ReachedToday(2));

    SetDate({2027, 1, 1, 1});
    EXPECT_FALSE(PopRateUsDateAndTimes().ReachedToday(2));
    EXPECT_EQ(PopRateUsDateAndTimes().Counted().ToString(), "1/1/2027#3");
    EXPECT_EQ(PopRecommendCarAndTimes().ToString(), "1/1/1970#0");
}

TEST_F(SavedState, WhatCannotBeReadGivesItsDefault) {
    for (const char* text : {"soon", "#", "1/1/2020#x", "13/1/2020#1"}) {
        PlainStore().SetString("FirstLoginGameTime", text);
        EXPECT_EQ(DataManager::LastLoginGameTime(), DateTime(2000, 1, 1)) << text;
    }
    PlainStore().SetInt("PlayerCameraIndex", 3);
    EXPECT_EQ(DataManager::PlayerCameraIndex(), 0);
}

// The count decides what survives. If it cannot be read, as in "soon", "#" or "1/1/2020#x", the
// whole counter is the default one. If it can, a bad or empty date is replaced by DateTime() and
// the count stays, so "13/1/2020#2" still holds 2. Counting once more writes a proper date again
// and carries on to 3.
TEST_F(SavedState, ADayCounterWhoseDateCannotBeReadKeepsItsCountFromTheFirstOfJanuaryOfYearOne) {
    const std::pair<const char*, DayCounter> cases[] = {
        {"soon", {}},
        {"#", {}},
        {"1/1/2020#x", {}},
        {"2/29/2024#4", {DateTime(2024, 2, 29), 4}},
        {"13/1/2020#2", {DateTime(), 2}},
        {"#3", {DateTime(), 3}},
        {"yesterday#7", {DateTime(), 7}},
    };
    for (const auto& [text, counter] : cases) {
        PlainStore().SetString("PopRateUsDateAndTimes", text);
        EXPECT_EQ(DataManager::PopRateUsDateAndTimes(), counter) << text;
    }

    // Only the day of the month counts, so such a counter has counted today on the first of each month.
    PlainStore().SetString("PopRateUsDateAndTimes", "13/1/2020#2");
    SetDate({2026, 3, 1, 9});
    EXPECT_TRUE(DataManager::PopRateUsDateAndTimes().ReachedToday(2));
    SetDate({2026, 3, 2, 9});
    EXPECT_FALSE(DataManager::PopRateUsDateAndTimes().ReachedToday(2));
    EXPECT_EQ(DataManager::PopRateUsDateAndTimes().Counted().ToString(), "3/2/2026#3");
}

// The defaults are read before anything is written. Each write must then create its key in one
// store and leave it absent from the other. The spelling of the keys is part of the saved format:
// a corrected letter would cut players off from their stored values. Three keys end in the day of
// the year, 34 for February 3.
TEST_F(SavedState, EachSettingKeepsItsKeyInItsStore) {
    using namespace DataManager;
    SetDate({2026, 2, 3});  // The 34th day of the year.
    EXPECT_FLOAT_EQ(ChangeTime(), 0.03f);
    EXPECT_EQ(PlayerRevenue(), "0");
    EXPECT_FALSE(isPad());

    struct Case {
        const char* key;
        bool isProtected;
        std::function<void()> write;
    };
    const std::vector<Case> cases{
        {"Is_First_Play_Inst", false, [] { SetIsFirstPlayInst(1); }},
        {"PlyaerAllPlaySongNumber", false, [] { SetPlayerAllPlaySongNumber(2); }},
        {"GameChangeTime", false, [] { SetChangeTime(0.1f); }},
        {"FirstLoginGameTime", false, [] { SetLastLoginGameTime(DateTime(2026, 2, 3)); }},
        {"DailyAdShowedTime", false, [] { SetDailyAdShowedTime(DateTime(2026, 2, 3)); }},
        {"RevivePopAdiAndTimes", false, [] { SetRevivePopAdiAndTimes(DayCounter().Counted()); }},
        {"PopRecommendCarAndTimes_34", false, [] { SetPopRecommendCarAndTimes(DayCounter().Counted()); }},
        {"RecommendCarPlaySongNumber_34", false, [] { SetRecommendCarPlaySongNumber(1); }},
        {"PlayerRevenue34", false, [] { SetPlayerRevenue("0.01"); }},
        {"Mileage", false, [] { SetMileage(1.5f); }},
        {"IsPad", false, [] { SetIsPad(true); }},
        {"QuailtyAdjust_on", true, [] { SetQuailtyAdjust(true); }},
        {"EffectSwitch_on", true, [] { SetEffectSwitch(true); }},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_TRUE((c.isProtected ? ProtectedStore() : PlainStore()).HasKey(c.key)) << c.key;
        EXPECT_FALSE((c.isProtected ? PlainStore() : ProtectedStore()).HasKey(c.key)) << c.key;
    }
}

// The scale does not simply grow with memory: without the quality setting it is 90 at 3, 80 at 4
// and 90 again at 6. The effect switch is never written here, so its answer follows from the
// memory, and it drops back to false right after the case with 1.
TEST_F(SavedState, TheRenderScaleFollowsMemoryAndQuality) {
    const struct {
        int memory;
        bool quality;
        float percent;
        bool effectsOff;
    } cases[] = {
        {3, false, 90, false}, {4, false, 80, false}, {6, false, 90, false},
        {5, true, 100, false}, {1, false, 80, true},  {2, true, 90, false},
    };
    for (const auto& [memory, quality, percent, effectsOff] : cases) {
        ItemConstData::Run().PlyaerMemory = memory;
        DataManager::SetQuailtyAdjust(quality);
        EXPECT_EQ(DataManager::RtCamera(), percent) << memory;
        EXPECT_EQ(DataManager::EffectSwitch(), effectsOff) << memory;
    }
}

TEST_F(SavedState, EachRevenueWritePassesOneMilestoneAtMostAndANewDayRestartsThem) {
    DataSignals::Instance().RevenueMilestoneReached.ConnectForever(
        [&](const std::string& name, const std::string& revenue) { heard.push_back(name + " " + revenue); });
    DataManager::SetPlayerRevenue("9");
    DataManager::SetPlayerCountry("US");
    for (const char* revenue : {"0.07", "0.2", "much", "0.1", "0.1"}) DataManager::SetPlayerRevenue(revenue);
    EXPECT_THAT(heard, ElementsAre("AdLTV_OneDay_Top50Percent 0.2", "AdLTV_OneDay_Top40Percent 0.1"));

    for (int i = 0; i < 6; ++i) DataManager::SetPlayerRevenue("9");
    EXPECT_EQ(heard.size(), 5U);

    SetDate(DateTime::Now().AddDays(1));
    EXPECT_EQ(DataManager::PlayerRevenue(), "0");
    EXPECT_EQ(DataManager::AdLTV_OneDay_Top_Index(), 0);
}

TEST_F(SavedState, APaymentNeedsDiamondsAndOnlyWhatIsPaidIsReported) {
    const auto purse = SceneObject::Create("purse")->Add<DiamondsManager>();
    EXPECT_EQ(std::pair(purse->Diamonds(), purse->Trophy()), std::pair(0, 0));
    purse->diamondsShopValues.adRewardAmount = 25;
    // Two rewards of 25 make the 50 diamonds that the prices below are measured against. They are
    // added before anyone listens, so they leave no entry in heard.
    purse->AddDiamondsForVideo();
    purse->AddDiamondsForVideo();

    MessageBus::Listen(purse, "UpdateResource", "UI", [&](const Message&) { heard.push_back("update"); });
    DataSignals::Instance().CostReported.ConnectForever(
        [&](const std::string&, int, int price) { heard.push_back(std::to_string(price)); });
    EXPECT_FALSE(GlobalFunc::PayCost(ECostType::Star, 1));
    EXPECT_FALSE(GlobalFunc::PayCost(ECostType::Gem, 51));
    EXPECT_TRUE(GlobalFunc::PayCost(ECostType::Gem, 50));
    // The refused payments, one in stars and one a single diamond too dear, leave no entry. The
    // accepted one reports its price between two updates.
    EXPECT_THAT(heard, ElementsAre("update", "50", "update"));
    EXPECT_EQ(purse->Diamonds(), 0);
}

// The same purse object must read as empty straight after the logout, without being created again.
TEST_F(SavedState, LoggingOutEmptiesThePurseAndKeepsTheSettings) {
    const auto purse = SceneObject::Create("purse")->Add<DiamondsManager>();
    purse->SetDiamonds(70);
    DataManager::SetMileage(12.5f);
    GameDataManager::DeleteLocalPrefsAfterLogOut();
    EXPECT_EQ(std::pair(purse->Diamonds(), purse->Trophy()), std::pair(0, 0));
    EXPECT_EQ(DataManager::Mileage(), 12.5f);
}

}  // namespace
}  // namespace hm
