/*
 * Checks what the game takes from outside itself: stored remote values, a replaceable source of
 * parameters, the date from a time service and the links it opens. Nothing reaches a network,
 * because values are put into the plain store, the source is a lambda, the time service is a local
 * file and the browser is a stub that records addresses.
 */
#include <gmock/gmock.h>

#include "data/remote/app_links.h"
#include "data/remote/parameters_from_config.h"
#include "data/remote/remote_data.h"
#include "data/remote/remote_data_manager.h"
#include "data/remote/time_manager.h"
#include "data/state/data_manager.h"
#include "engine/host/host_settings.h"
#include "engine/host/links.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::ElementsAre;

TEST(RemoteData, StoredValuesOfTheRightTypeOverrideTheDefaults) {
    using enum RemoteData::Key;
    TestApp app;
    PlainStore().SetInt("Hrwd_FreeSongs_PlayCount", 7);
    PlainStore().SetString("Hrwd_FreeColorNumber", "9");
    PlainStore().SetString("Hrwd_Revive_Text", "3|7|x");
    PlainStore().SetString("Hrwd_Xmas_Over_Time", "3|x");
    SceneObject::Create("remote")->Add<RemoteData>();

    EXPECT_EQ(RemoteData::GetInt(FreeSongs_PlayCount), 7);
    EXPECT_EQ(RemoteData::GetInt(FreeColorNumber), 2);
    EXPECT_THAT(RemoteData::GetFloatArray(Revive_Text), ElementsAre(3, 7));
    // One unreadable part spoils the whole text when it is among the two expected numbers, and not
    // even the readable 3 is kept. In the text above, the x comes after both numbers and does no
    // harm.
    EXPECT_THAT(RemoteData::GetFloatArray(Xmas_Over_Time), ElementsAre(0, 0));
}

TEST(RemoteParameters, KeepTheirDefaultsUnlessTheSourcesTextReadsAsTheirType) {
    using namespace ParametersFromConfig;
    TestApp app;
    // Reads the parameters anew on each call. That is why the hearts fall back to 3 under the
    // source "FALSE" instead of keeping the 12 that the source before it gave.
    const auto values = [] {
        return std::tuple(DAILY_FREE_HEARTS(), SHOW_SHARE_BUTTON(), GAME_SHOW_GAMEOVER_AD_ON_LIVES());
    };
    EXPECT_EQ(values(), std::tuple(3, true, "3;7"));
    RemoteDataManager::UseSource([](std::string_view) { return "12"; });
    EXPECT_EQ(values(), std::tuple(12, true, "12"));
    RemoteDataManager::UseSource([](std::string_view) { return "FALSE"; });
    EXPECT_EQ(values(), std::tuple(3, false, "FALSE"));
}

TEST(TimeManager, AsksOnEachReturnUntilTheServiceGivesADate) {
    TestApp app;
    const auto reply = app.DataFolder() / "date.php";
    Global<HostSettings>().timeServerUrl = FileUrl(reply);
    const auto clock = SceneObject::Create("clock")->Add<TimeManager>();
    // Pausing and resuming stands for the player's return, and the two seconds give the request
    // time to finish. A failed ASSERT leaves this lambda but not the test.
    const auto returnWithReply = [&](std::string_view body) {
        ASSERT_FALSE(WriteFileAtomically(reply, body));
        App().SetPaused(true);
        App().SetPaused(false);
        app.RunSeconds(2);
    };

    returnWithReply("2030-01-02 03:04:05");
    EXPECT_EQ(clock->GetServerLocalTime(), DateTime::Now()) << "no remote source has been read";

    RemoteDataManager::UseSource([](std::string_view) { return ""; });
    returnWithReply("<html>");
    EXPECT_EQ(clock->GetServerLocalTime(), DateTime::Now());

    returnWithReply("2030-01-02 03:04:05\n");
    returnWithReply("2040-01-01");
    // The first date is kept and the clock runs on from it, so 2040 is ignored. Four seconds have
    // passed: two after the reply of 2030 and two in the next return.
    EXPECT_NEAR((clock->GetServerLocalTime() - DateTime(2030, 1, 2, 3, 4, 5)).TotalSeconds(), 4, 0.2);
}

TEST(AppLinks, OnlyAddressesThatTheSettingsNameAreOpened) {
    struct Browser : Links {
        void OpenUrl(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    };
    TestApp app;
    const auto browser = std::make_shared<Browser>();
    App().Provide<Links>(browser);

    GlobalFunc::RateUs();
    GlobalFunc::Privacy();
    EXPECT_EQ(DataManager::RateUsIsAlready(), 1);
    Global<HostSettings>().storeUrl = "https://store.example";
    GlobalFunc::RateUs();
    // A single entry proves that the calls made before a store address was set opened nothing,
    // although the first of them already marked the game as rated.
    EXPECT_THAT(browser->opened, ElementsAre("https://store.example/store/apps/details?id=org.harrowmede.game"));
}

}  // namespace
}  // namespace hm
