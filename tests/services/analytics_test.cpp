/*
 * Launches the analytics components in a test application and compares the lines they send with
 * expected text. Launch restarts the application, connects the record and adds both helpers, so a
 * test that launches twice plays two runs over the same PlainStore. Values stored before Launch
 * play the part of what an earlier run left behind. Game time passes by moving app.now, while the
 * tests with a ScriptedServer wait for it in real time.
 */
#include <gmock/gmock.h>

#include "data/state/data_manager.h"
#include "engine/host/host_settings.h"
#include "engine/storage/key_value_store.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"
#include "services/recorded_analytics.h"
#include "support/scripted_server.h"
#include "support/test_app.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public testing::Test {
protected:
    // Provide has to follow Restart, because it registers with the running application, and the
    // switch address has to be set before the components run their first frames.
    void Launch(const std::string& switchUrl = {}) {
        app.Restart();
        sent.Provide();
        Global<HostSettings>().analyticsSwitchUrl = switchUrl;
        const auto root = SceneObject::Create("analytics");
        root->Add<AnalyticHelper>();
        root->Add<AnalyticDataHelper>();
        app.RunFrames();
    }

    void LeaveFor(std::chrono::seconds time) {
        App().SetPaused(true);
        app.now += time;
        App().SetPaused(false);
    }

    // Declared before app and so destroyed after it, since the recorder given to the application
    // writes into this object.
    RecordedAnalytics sent;
    TestApp app;
};

TEST_F(Analytics, TellsTheFirstLaunchFromLaterOnes) {
    // The stored date reads month first: 3/7/2026 comes out as 2026-03-07.
    PlainStore().SetString("FirstPlayTime1Flag", "3/7/2026");
    Launch();
    AnalyticHelper::SongEvent(Event_Type::PLAY, 1001, {{"type", "btn_main_play"}});
    EXPECT_THAT(sent.events, ElementsAre("device_active {}", R"(game_start {"is_first":true})"));
    EXPECT_THAT(
        sent.userProperties,
        Contains(R"(once {"first_install_time_3":"2026-03-07 00:00:00","first_regist_time":"2026-03-07 00:00:00"})"));
    EXPECT_THAT(sent.usage, ElementsAre(R"(PLAY {"sid":"1001","type":"btn_main_play","u":"0"})"));

    DataManager::SetIsFirstPlayInst(1);
    Launch();
    AnalyticHelper::FireEvent(Event_Type::show_main);
    EXPECT_THAT(sent.events, ElementsAre(R"(game_start {"is_first":false})"));
    EXPECT_THAT(sent.usage, ElementsAre(R"(show_main {"u":"1"})"));
}

TEST_F(Analytics, TheRemoteSwitchTakesEffectAtTheNextLaunch) {
    ScriptedServer server;
    const auto launchWithAnswer = [&](std::string_view body, bool stored) {
        server.On("/data_open_android.txt?alt=media", ScriptedServer::Reply(200, body));
        Launch(server.Url());
        EXPECT_TRUE(app.AwaitInRealTime([&] { return AnalyticDataHelper::IsOpen() == stored; }, 10)) << body;
        // The count shows which switch value this launch obeys. After the answer 0 it still rises
        // to 1; after the answer 1 it stays at 1, because the 0 stored before governs that launch.
        AnalyticDataHelper::SetAddTotalGamePlay(1);
    };

    launchWithAnswer("0", false);
    EXPECT_EQ(PlainStore().GetInt("total_game_play"), 1);

    launchWithAnswer("1\n", true);  // A line end may follow the switch.
    AnalyticDataHelper::SetPageShow(Event_DataPage::shop);
    EXPECT_EQ(PlainStore().GetInt("total_game_play"), 1);
    EXPECT_THAT(sent.events, IsEmpty());
    EXPECT_THAT(sent.userProperties, IsEmpty());

    Launch();
    EXPECT_THAT(sent.EventNames(), Contains("game_start"));
}

TEST_F(Analytics, AServerErrorLeavesTheSwitchAlone) {
    ScriptedServer server;
    PlainStore().SetInt("Analytic_Data_Helper", 0);
    Launch(server.Url());
    // No answer is set for this path, so the server replies 404. Waiting for the request first
    // makes the short wait below cover the time in which that reply arrives.
    ASSERT_TRUE(app.AwaitInRealTime([&] { return !server.Requests("/data_open_android.txt?alt=media").empty(); }, 10));
    EXPECT_FALSE(app.AwaitInRealTime(AnalyticDataHelper::IsOpen, 0.2));
}

TEST_F(Analytics, CountsOnlyTimeInTheForegroundAndSurvivesAnUnreadableTotal) {
    PlainStore().SetString("total_game_time", "garbage");
    Launch();
    app.now += 10s;
    LeaveFor(1h);
    app.now += 5s;
    // Ten seconds before the pause and five after it make 15; the hour away is left out and the
    // garbage counts as zero.
    app.Restart();
    EXPECT_EQ(PlainStore().GetString("total_game_time"), "15");
}

TEST_F(Analytics, HalfAnHourAwayStartsANewSession) {
    Launch();
    LeaveFor(29min);
    EXPECT_EQ(AnalyticHelper::Instance()->sessionID(), 0);
    LeaveFor(31min);
    EXPECT_EQ(AnalyticHelper::Instance()->sessionID(), 1);
}

TEST_F(Analytics, EventsLeaveOutWhatIsNotKnown) {
    Launch();
    // Drops the lines of the launch itself. The recorder refers to this same object, so later
    // events still arrive here.
    sent = {};
    AnalyticDataHelper::SetButtonClick("106", "shop");
    AnalyticDataHelper::SetButtonClick("002", "main", 1001, 7, "2");
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::COIN, true, false, 1, nullptr, "", "main");
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, false, true, 2, nullptr, "7", "shop");
    AnalyticDataHelper::SetEnterGameSuccess("ingame");
    AnalyticDataHelper::SetEnterGameSuccess("ingame");
    EXPECT_THAT(
        sent.events,
        ElementsAre(R"(button_click {"button_id":"106","page":"shop"})",
                    R"(button_click {"button_id":"002","item_id":7,"page":"main","position":"2","song_id":1001})",
                    R"(Advunlock_sucess {"event_situation":2,"item_id":"7","page":"shop"})",
                    R"(enter_game_success {"page":"ingame"})"));
}

}  // namespace
}  // namespace hm
