/*
 * Measures how long a download or a check may hang before it is given up, in the real time of the
 * frames. The fixture gives both servers the same newer version, and a test then spoils a single
 * address on the scripted one. After each failure an offline restart must still read the built-in
 * table, and a session with the good server then brings the newer one.
 */
#include "content/resources/downloads/down_task_runner.h"
#include "content/resources/resmgr_native.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "resource_fixture.h"
#include "support/nginx_server.h"
#include "support/scripted_server.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

constexpr char tablePath[] = "config-147/Tables/a.txt";
constexpr char tableAddress[] = "/android/config-147/Tables/a.txt";
constexpr char indexAddress[] = "/android/allver-147.ver.txt";

/// A newer table on an honest server and on a misbehaving one, whose limits are watched on the real clock of the
/// frames, however the game's own clock runs.
class RealClock : public ResourceFixture {
protected:
    RealClock() {
        Files changes = builtIn;
        changes[tablePath] = newerTable;
        for (const auto& [path, bytes] : Published(11, changes)) {
            nginx.Put("android/" + path, bytes);
            rogue.On("/android/" + path, ScriptedServer::Reply(200, bytes));
        }
    }

    std::optional<std::string> TableAfterRestart() {
        StartUp();
        return Manager().LoadText("Tables/a");
    }

    const std::string newerTable = std::string(100'000, 't');
    NginxServer nginx;
    ScriptedServer rogue;
};

TEST_F(RealClock, AStalledDownloadIsGivenUpInTimeWhileTheGameIsPausedOrItsFramesAreSlow) {
    // The time allowed grows with the listed size, so the 100,000 bytes of the table add their
    // share to the fixed part.
    const double deadline = DownTaskRunner::deadlineSeconds + newerTable.size() / DownTaskRunner::slowestBytesPerSecond;
    // Silence is tried three times, each with its own watch for a first byte, while a transfer
    // that has begun is not requested again.
    const struct {
        const char* name;
        ScriptedServer::Answer answer;
        double seconds;
        std::size_t requests;
    } cases[] = {
        {"silence", ScriptedServer::Silence(), DownTaskRunner::watchSeconds * DownTaskRunner::attempts, 3},
        {"stall", ScriptedServer::CutOff(newerTable, 1000, true), WebRequest::stallSeconds, 1},
        {"trickle", ScriptedServer::Trickle(5ms), deadline, 1},
    };
    // The pause board and an advertisement stop the game's clock; at one frame a second it runs at a third.
    const struct {
        float scale;
        double frameSeconds;
    } clocks[] = {{0, 0.1}, {1, 1}};
    // The server counts requests over the whole test, so the expected total runs on: 3, 4 and 5 on
    // the first clock, then 8, 9 and 10 on the second.
    std::size_t requests = 0;
    for (const auto& [scale, frameSeconds] : clocks) {
        for (const auto& [name, answer, seconds, count] : cases) {
            SCOPED_TRACE(testing::Message() << name << " at scale " << scale);
            rogue.On(tableAddress, answer);
            // The listing is taken before the clock changes, so only the download is timed under
            // it.
            ASSERT_EQ(Check(rogue.Url()), std::nullopt);
            Time::SetScale(scale);
            app.frameSeconds = frameSeconds;
            app.RunFrames();

            ResourceError error = "no callback";
            // Should the callback never come, this stays 0 and the lower bound below fails.
            double ended = 0;
            const double started = Time::Real();
            ResmgrNative::Instance().Download("config-147", "Tables/a.txt", [&](auto&, const auto& result) {
                error = result;
                ended = Time::Real();
            });
            Drain();
            app.frameSeconds = 1e-5;
            EXPECT_NE(error, std::nullopt);
            EXPECT_GE(ended - started, seconds);
            // Some frames more, as a busy machine may hold the server's bytes up.
            EXPECT_LE(ended - started, seconds + 2 + 5 * frameSeconds);
            EXPECT_EQ(rogue.Requests(tableAddress).size(), requests += count);
            EXPECT_EQ(TableAfterRestart(), "built-in table");
        }
    }
    StartUp(nginx.Url());
    EXPECT_EQ(TableAfterRestart(), newerTable);
}

TEST_F(RealClock, ATricklingIndexFailsTheCheckAtItsDeadlineAndTheNextGoodCheckHolds) {
    rogue.On(indexAddress, ScriptedServer::Trickle(5ms));
    Launch(rogue.Url());
    app.frameSeconds = 0.5;
    const double started = Time::Real();
    std::pair<ResourceError, double> result = {"no callback", 0};
    ResmgrNative::Instance().InitRemote(
        [&](const auto& error) {
            result = {error, Time::Real()};
        },
        {"config-147", "resources"});
    Drain();
    app.frameSeconds = 1e-5;
    EXPECT_NE(result.first, std::nullopt);
    // The index has only the fixed deadline, with no share for size. The margin is three frames of
    // half a second.
    EXPECT_NEAR(result.second - started, DownTaskRunner::deadlineSeconds, 1.5);
    EXPECT_EQ(TableAfterRestart(), "built-in table");

    StartUp(nginx.Url());
    EXPECT_EQ(TableAfterRestart(), newerTable);
}

}  // namespace
}  // namespace hm
