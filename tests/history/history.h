#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace hm {

/// What a history found: nothing, or the faults of the first session after which a check failed.
struct HistoryOutcome {
    std::uint32_t seed = 0;
    /// The sessions drawn, the failing one last, and those of them that were not played.
    int sessions = 0;
    std::set<int> skipped;
    bool failed = false;
    std::vector<std::string> faults;
    /// Over the sessions that ended by themselves: the longest frame in seconds and the highest peak of memory.
    double longestFrame = 0;
    long peakKilobytes = 0;
    /// One line for each session played: what the game, the server, the disk and the player did.
    std::vector<std::string> story;

    /// The faults, the story and the one command that replays the history.
    std::string Describe(const std::filesystem::path& program) const;
};

/// Plays one history of up to `sessions` sessions over a fresh data folder, each session a process of `program`
/// (this test program) against a loopback server, and checks after each what a player relies on. The history is drawn
/// from the seed alone; only the moment of a kill and the timing of threads vary between runs.
HistoryOutcome PlayHistory(const std::filesystem::path& program, std::uint32_t seed, int sessions,
                           const std::set<int>& skipped = {});

/// Replays a failed history with as few of its sessions as still fail: each earlier session is left out in turn, and
/// stays out when the history still fails without it.
HistoryOutcome Shrink(const std::filesystem::path& program, const HistoryOutcome& failed);

}  // namespace hm
