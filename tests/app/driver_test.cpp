/*
 * Runs short scripts through a Driver and checks what they did to the game. The fixture starts a
 * Player whose first scene holds a Witness, which writes the input and life-cycle calls it gets
 * into the fixture's events. Run turns a LineError into its message, so a test can compare the
 * outcome of a script as text. The other checks read the game clock, the wall clock or the
 * driver's printed output.
 */
#include "driver/driver.h"

#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/thread_pool.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/key_value_store.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what reaches a component, and throws on the X key.
class Witness final : public Component {
public:
    explicit Witness(std::vector<std::string>& events) : events_(events) {}

    // The count lives in the store, not in the component, so it outlasts a restart: the second
    // start of one test notes "start 2".
    void Start() override {
        PlainStore().SetInt("starts", PlainStore().GetInt("starts") + 1);
        events_.push_back(fmt::format("start {}", PlainStore().GetInt("starts")));
    }

    // A press is noted before a release and both before text, which fixes the order of events that
    // fall in one frame.
    void Update() override {
        const Input& input = Global<Input>();
        const Vec2 point = input.PointerPosition();
        if (input.PointerWentDown()) events_.push_back(fmt::format("down {} {}", point.x, point.y));
        if (input.PointerWentUp()) events_.push_back(fmt::format("up {} {}", point.x, point.y));
        if (!input.TypedText().empty()) events_.push_back(input.TypedText());
        // Gives a script line a way to fail inside the game's own code; the case "key x" expects
        // this text in the driver's error.
        if (input.KeyWentDown(Key{'X'})) throw std::runtime_error("X marks the spot");
    }

    void OnApplicationPause(bool paused) override { events_.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { events_.push_back("quit"); }

private:
    std::vector<std::string>& events_;
};

class DriverTest : public testing::Test {
protected:
    GameSetup WitnessedGame() {
        return {.environment = {.dataFolder = folder.Path()}, .firstScene = "Witnessed", .prepareHost = [this] {
                    Global<SceneManager>().Register(
                        "Witnessed", [this](Scene& scene) { scene.Create("witness")->Add<Witness>(events); });
                }};
    }

    /// Returns the failure; empty when there is none.
    std::string Run(const std::string& script) {
        std::istringstream lines(script);
        try {
            driver.Run(lines, "script");
            return "";
        } catch (const LineError& error) {
            // Other exception types are not caught here and fail the test that called Run.
            return error.what();
        }
    }

    // Members are built from top to bottom, and the order matters: WitnessedGame reads folder
    // while player is being initialised, and driver takes player and output. In the reverse order
    // of destruction, events outlives the player whose components write to it.
    TempFolder folder;
    std::vector<std::string> events;
    std::ostringstream output;
    Player player{WitnessedGame(), {}};
    Driver driver{player, output};
};

TEST_F(DriverTest, LinesReachTheGameAsAPlayersActions) {
    EXPECT_EQ(Run("tap-at 10 60\n\n# a comment\ndrag 0 0 100 900 0.2\ntype two words\nbackground\nforeground\nrestart"),
              "");
    // Script heights count from the opposite edge to the game's on a screen 960 high: 60 becomes
    // 960 - 60 = 900, and the drag from 0 to 900 goes from 960 to 60. The blank line and the #
    // line leave no event. A restart sends a pause and a quit before the new start.
    EXPECT_THAT(events, ElementsAre("start 1", "down 10 900", "up 10 900", "down 0 960", "up 100 60", "two words",
                                    "pause", "resume", "pause", "quit", "start 2"));
    EXPECT_EQ(output.str(), "");
}

TEST_F(DriverTest, OnlyTheWallClockRunsInTheBackground) {
    const auto wallStart = App().Env().wallClock();
    const double gameStart = Time::Now();
    ASSERT_EQ(Run("wait 2\nbackground\nwait 600\nforeground"), "");
    // The game clock sees the first wait alone, while the wall clock adds both: 2 + 600 = 602.
    EXPECT_NEAR(Time::Now() - gameStart, 2, 0.05);
    EXPECT_NEAR(std::chrono::duration<double>(App().Env().wallClock() - wallStart).count(), 602, 0.05);
}

TEST_F(DriverTest, TheClockWaitsForWorkers) {
    // The job sleeps in real time, whereas the script waits in game time. Finding the job ready
    // with a zero timeout shows that the driver did not run through its 0.1 seconds ahead of the
    // worker.
    const auto job = Global<ThreadPool>().Submit([] { std::this_thread::sleep_for(50ms); });
    ASSERT_EQ(Run("wait 0.1"), "");
    EXPECT_EQ(job.wait_for(0s), std::future_status::ready);
}

TEST_F(DriverTest, StatePrintsWhatExpectCanTest) {
    // 0.1f widened to double is about 0.100000001, so a match with the script's 0.1 has to allow
    // for float precision.
    driver.AddField("share", [] { return 0.1f; });
    // An element of a list can be matched as a text with spaces, as a number or, for an object, by
    // its name. Part of a text is no match, as "two" shows below.
    driver.AddField("list", [] { return nlohmann::json{"two words", 7, {{"name", "play"}}}; });
    EXPECT_EQ(Run("expect share 0.1\nexpect list two words\nexpect list 7\nexpect list play\nstate"), "");
    EXPECT_EQ(nlohmann::json::parse(output.str()).at("board"), "none");
    EXPECT_THAT(Run("expect list two"), HasSubstr("list is ["));
}

TEST_F(DriverTest, AFailureNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no such command"},
        {"wait", "missing"},
        {"wait soon", "not a number"},
        {"release 1", "too many"},
        {"tap ghost", "nothing of that name"},
        {"expect board level", "board is \"none\""},
        {"wait-board level 1", "after 1 seconds"},
        {"analyse missing.mp3", "Cannot open"},
        {"key x", "X marks the spot"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string failure = Run("wait 0.1\n" + line + "\ntype never reached");
        EXPECT_THAT(failure, HasSubstr("script:2: " + line));
        EXPECT_THAT(failure, HasSubstr(reason));
    }
    // The third line would have added its text here, so its absence proves that a script ends at
    // the line that fails.
    EXPECT_THAT(events, ElementsAre("start 1"));
}

}  // namespace
}  // namespace hm
