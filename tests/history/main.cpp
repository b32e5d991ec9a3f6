// The history test of the content cache. Without arguments it runs the short form, a few histories of fixed seeds,
// as a test suite. "--seed N --histories M --sessions K [--jobs J] [--shrink 1] [--skip A,B]" runs the long form: M
// histories from seed N on, of up to K sessions each, J at a time; a failed one is shrunk to the fewest sessions that
// still fail when asked, and the sessions listed are left out. "--tell 1" prints the sessions of the histories that
// passed too. "--session PLAN" is one session of a history, which the
// history starts.
#include <atomic>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/format/strings.h"
#include "history/history.h"
#include "history/session.h"

namespace hm {
namespace {

constexpr int shortSessions = 8;

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

class History : public testing::TestWithParam<std::uint32_t> {};

TEST_P(History, KeepsWhatAPlayerReliesOn) {
    const HistoryOutcome outcome = PlayHistory(ThisProgram(), GetParam(), shortSessions);
    EXPECT_FALSE(outcome.failed) << outcome.Describe(ThisProgram());
}

// Each of these histories once met a fault of the cache within its first eight sessions: a play that waited for the
// network or the disk, a download lost to a quit or to an update, a sync on the frame's thread, a quit that hung, a
// song on the device that waited behind downloads that hung.
INSTANTIATE_TEST_SUITE_P(Seed, History, testing::Values(2003u, 2009u, 2011u, 2015u, 2041u, 3017u, 3020u, 7004u),
                         testing::PrintToStringParamName());

struct LongFormOptions {
    std::uint32_t seed = 1;
    int histories = 1;
    int sessions = 20;
    int jobs = 1;
    bool shrink = false;
    bool tell = false;
    std::set<int> skipped;
};

int LongForm(const LongFormOptions& options) {
    const auto [seed, histories, sessions, jobs, shrink, tell, skipped] = options;
    std::atomic<int> next = 0, failed = 0;
    std::mutex printing;
    std::vector<std::jthread> workers;
    for (int job = 0; job < jobs; ++job) {
        workers.emplace_back([&] {
            for (int history; (history = next++) < histories;) {
                HistoryOutcome outcome = PlayHistory(ThisProgram(), seed + history, sessions, skipped);
                if (outcome.failed && shrink) outcome = Shrink(ThisProgram(), outcome);
                failed += outcome.failed;
                const std::scoped_lock lock(printing);
                if (outcome.failed || tell) {
                    fmt::print("{}", outcome.Describe(ThisProgram()));
                } else {
                    fmt::print("history {} passed {} sessions (longest frame {:.3f} s, memory peak {} MB)\n",
                               outcome.seed, outcome.sessions, outcome.longestFrame, outcome.peakKilobytes / 1024);
                }
                std::fflush(stdout);
            }
        });
    }
    workers.clear();
    fmt::print("{} of {} histories failed\n", failed.load(), histories);
    return failed > 0;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--session") return hm::RunSession(arguments[1]);
    if (!arguments.empty() && arguments[0] == "--seed") {
        hm::LongFormOptions options;
        for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
            const std::string& name = arguments[i];
            const std::string& value = arguments[i + 1];
            if (name == "--seed") options.seed = static_cast<std::uint32_t>(std::stoul(value));
            if (name == "--histories") options.histories = std::stoi(value);
            if (name == "--sessions") options.sessions = std::stoi(value);
            if (name == "--jobs") options.jobs = std::stoi(value);
            if (name == "--shrink") options.shrink = value == "1";
            if (name == "--tell") options.tell = value == "1";
            if (name == "--skip") {
                for (const auto& session : hm::Split(value, ',')) options.skipped.insert(std::stoi(session));
            }
        }
        if (arguments.size() % 2 != 0) {
            fmt::print(
                stderr,
                "usage: {} --seed N [--histories M] [--sessions K] [--jobs J] [--shrink 1] [--tell 1] [--skip A,B]\n",
                argv[0]);
            return 2;
        }
        return hm::LongForm(options);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
