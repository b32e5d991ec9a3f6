#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hm {

/// What a history found: nothing, or the faults of the first session after which a check failed.
struct HistoryOutcome {
    std::uint32_t seed = 0;
    /// The sessions played, the failing one last.
    int sessions = 0;
    bool failed = false;
    std::vector<std::string> faults;
    /// One line for each session played: what the game, the server, the disk and the player did.
    std::vector<std::string> story;

    /// The faults, the story and the one command that replays the history.
    std::string Describe(const std::filesystem::path& program) const;
};

/// Plays one history of up to `sessions` sessions over a fresh data folder, each session a process of `program`
/// (this test program) against a loopback server, and checks after each what a player relies on. The history is drawn
/// from the seed alone; only the moment of a kill and the timing of threads vary between runs.
HistoryOutcome PlayHistory(const std::filesystem::path& program, std::uint32_t seed, int sessions);

}  // namespace hm
