/*
 * Points the country, time and analytics switch services at a local scripted server and checks
 * what they keep of its answers. Session starts the app afresh, wires up the services and waits
 * until all three have answered or failed. The test then looks at the stored values, the warnings
 * collected in failures and the analytics events collected in sent. Bad answers come first and
 * must leave nothing behind; good answers on the same data folder must then be taken in.
 */
#include <gmock/gmock.h>

#include "app/splash_scene.h"
#include "data/remote/remote_data_manager.h"
#include "data/remote/time_manager.h"
#include "data/state/data_manager.h"
#include "engine/core/logbook.h"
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
using testing::ElementsAre;
using testing::StartsWith;

// Holds 1 once the switch answer has been accepted; switchEnded relies on that.
constexpr char switchKey[] = "Analytic_Data_Helper";
// The settings URL ends at /storage and the service asks for the rest, so the server has to be
// given this path with its query.
constexpr char switchPath[] = "/storage/data_open_android.txt?alt=media";
// Beginnings of the warning lines, compared by prefix because the reason may follow.
constexpr const char* services[] = {"The country service failed", "The time service failed",
                                    "The analytics switch failed"};

/// Runs the tasks that it is given.
struct Runner final : Component {};

/// The country, time and analytics switch services that a settings file names, asked on one data folder session
/// after session.
class HostileServices : public testing::Test {
protected:
    /// A session whose services are all at the server, until each has answered or failed.
    void Session(const std::string& server) {
        app.Restart();
        sent.Provide();
        // Warnings left from the session before would make switchEnded true before the new request
        // has ended.
        failures.clear();
        App().Logs().onLine.ConnectForever([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) failures.emplace_back(line);
        });
        auto& settings = Global<HostSettings>();
        settings.countryServiceUrl = server + "/country";
        settings.timeServerUrl = server + "/date.php";
        settings.analyticsSwitchUrl = server + "/storage";
        RemoteDataManager::UseSource([](std::string_view) { return ""; });

        const auto root = SceneObject::Create("services");
        root->Add<AnalyticHelper>();
        root->Add<AnalyticDataHelper>();
        clock = root->Add<TimeManager>();
        // Shared with the handler by value, because the handler stays connected after Session
        // returns and a local counter would be gone by then. The wait below needs this count in
        // failing sessions too, so the event must fire whether or not the server gave a time.
        auto times = std::make_shared<int>(0);
        clock->OnTimeFromServerRecieved.Connect(clock, [times](DateTime) { ++*times; });
        const auto splash = SceneObject::Create("splash");
        splash->SetActive(false);
        // The splash object is inactive, so the coroutine runs on a component of the active root
        // instead.
        root->Add<Runner>()->StartCoroutine(splash->Add<SplashScene>()->SetCountry());
        App().SetPaused(true);
        App().SetPaused(false);

        const auto countryEnded = [this] { return !CountryEvents().empty(); };
        const auto switchEnded = [this] {
            return PlainStore().GetInt(switchKey) == 1 || Failed("The analytics switch failed");
        };
        // The limit of 20 counts real time, which is how the test proves that no service hangs.
        // ASSERT_TRUE returns from the function it stands in, so Session has to return void.
        ASSERT_TRUE(app.AwaitInRealTime([&] { return countryEnded() && *times > 0 && switchEnded(); }, 20));
        // The slow cases set a long frame for the wait alone; the checks and the next session go
        // on with short ones.
        app.frameSeconds = 1e-5;
    }

    bool Failed(std::string_view service) const {
        return std::ranges::any_of(failures, [&](const auto& line) { return line.starts_with(service); });
    }

    // The prefix takes in both getCountry_Success and getCountry_Failed, so a list of one element
    // also proves that the outcome was reported once.
    RecordedAnalytics::Lines CountryEvents() const {
        RecordedAnalytics::Lines events;
        std::ranges::copy_if(sent.usage, std::back_inserter(events),
                             [](const auto& line) { return line.starts_with("getCountry_"); });
        return events;
    }

    TestApp app;
    RecordedAnalytics sent;
    std::vector<std::string> failures;
    Ref<TimeManager> clock;
};

TEST_F(HostileServices, NoAnswerButTheRightFormIsStoredAndEveryAnswerEndsInTime) {
    const std::string signIn = "<html><body>Sign in to use this network</body></html>";
    // An endless answer gives no length and carries 5 << 20 = 5,242,880 bytes. The trickle and the
    // silence use frames of 0.5 seconds, so that 40 frames cover 20 seconds of app time and a time
    // limit is reached quickly.
    const struct {
        const char* name;
        ScriptedServer::Answer answer;
        double frameSeconds = 1e-5;
    } cases[] = {
        {"sign-in page", ScriptedServer::Reply(200, signIn)},
        {"endless", {"HTTP/1.1 200 OK\r\n\r\n" + std::string(5 << 20, 'x'), true}},
        {"trickle", ScriptedServer::Trickle(5ms), 0.5},
        {"silence", ScriptedServer::Silence(), 0.5},
    };
    ScriptedServer server;
    // Later sessions keep this value, as they share the data folder; a bad answer taken for a yes
    // would turn it into 1.
    PlainStore().SetInt(switchKey, 0);
    for (const auto& [name, answer, frameSeconds] : cases) {
        SCOPED_TRACE(name);
        for (const char* path : {"/country", "/date.php", switchPath}) server.On(path, answer);
        app.frameSeconds = frameSeconds;
        Session(server.Url());

        EXPECT_EQ(DataManager::PlayerCountry(), "");
        EXPECT_EQ(PlainStore().GetInt(switchKey), 0);
        // Without an answer the server time is the device's own time, to the tick.
        EXPECT_EQ(clock->GetServerLocalTime(), DateTime::Now());
        EXPECT_THAT(CountryEvents(), ElementsAre(StartsWith(R"(getCountry_Failed {"err":)")));
        for (const char* service : services) EXPECT_TRUE(Failed(service)) << service;
    }

    // A line end may follow an answer.
    server.On("/country", ScriptedServer::Reply(200, "FR\n"));
    server.On("/date.php", ScriptedServer::Reply(200, "2030-01-02 03:04:05\n"));
    server.On(switchPath, ScriptedServer::Reply(200, "1\n"));
    Session(server.Url());
    EXPECT_EQ(DataManager::PlayerCountry(), "FR");
    EXPECT_EQ(PlainStore().GetInt(switchKey), 1);
    // The clock runs on after the answer arrives, hence the tolerance of one second.
    EXPECT_NEAR((clock->GetServerLocalTime() - DateTime(2030, 1, 2, 3, 4, 5)).TotalSeconds(), 0, 1);
    EXPECT_THAT(CountryEvents(), ElementsAre(StartsWith(R"(getCountry_Success {"country_name":"FR",)")));
    for (const char* service : services) EXPECT_FALSE(Failed(service)) << service;
}

}  // namespace
}  // namespace hm
