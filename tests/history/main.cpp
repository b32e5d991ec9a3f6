// The history test of the content cache. Without arguments it runs the short form, a few histories of fixed seeds,
// as a test suite. "--seed N --histories M --sessions K [--jobs J]" runs the long form: M histories from seed N on,
// of up to K sessions each, J at a time. "--session PLAN" is one session of a history, which the history starts.
#include <atomic>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "history/history.h"
#include "history/session.h"

namespace hm {
namespace {

constexpr int shortSessions = 6;

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

class History : public testing::TestWithParam<std::uint32_t> {};

TEST_P(History, KeepsWhatAPlayerReliesOn) {
    const HistoryOutcome outcome = PlayHistory(ThisProgram(), GetParam(), shortSessions);
    EXPECT_FALSE(outcome.failed) << outcome.Describe(ThisProgram());
}

INSTANTIATE_TEST_SUITE_P(Seed, History, testing::Values(1u, 2u, 3u, 4u, 5u, 6u), testing::PrintToStringParamName());

int LongForm(std::uint32_t seed, int histories, int sessions, int jobs) {
    std::atomic<int> next = 0, failed = 0;
    std::mutex printing;
    std::vector<std::jthread> workers;
    for (int job = 0; job < jobs; ++job) {
        workers.emplace_back([&] {
            for (int history; (history = next++) < histories;) {
                const HistoryOutcome outcome = PlayHistory(ThisProgram(), seed + history, sessions);
                failed += outcome.failed;
                const std::scoped_lock lock(printing);
                if (outcome.failed) {
                    fmt::print("{}", outcome.Describe(ThisProgram()));
                } else {
                    fmt::print("history {} passed {} sessions\n", outcome.seed, outcome.sessions);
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
        std::map<std::string, long> options{{"--seed", 1}, {"--histories", 1}, {"--sessions", 20}, {"--jobs", 1}};
        for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
            if (!options.contains(arguments[i])) break;
            options[arguments[i]] = std::stol(arguments[i + 1]);
        }
        if (arguments.size() % 2 != 0) {
            fmt::print(stderr, "usage: {} --seed N [--histories M] [--sessions K] [--jobs J]\n", argv[0]);
            return 2;
        }
        return hm::LongForm(static_cast<std::uint32_t>(options["--seed"]), static_cast<int>(options["--histories"]),
                            static_cast<int>(options["--sessions"]), static_cast<int>(options["--jobs"]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
