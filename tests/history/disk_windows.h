#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/resources/controlled_syncs.h"
#include "history/power_cut.h"

namespace hm {

struct SessionPlan;

/// What a session does at the disk's narrow moments: the kills aimed at them, and the journal of a power cut.
class DiskWindows {
public:
    /// Watches through `syncs`, which must outlive it.
    DiskWindows(const SessionPlan& plan, ControlledSyncs& syncs);

    /// The session has received a load's callback: a song or a chart handed over.
    static void HandedOver();

    /// What ran on the frame's thread that should not: renames under the cache and digests of content files, each
    /// with its count and the first of them, as report lines.
    static std::vector<std::string> FrameWork(const ControlledSyncs& syncs, const std::filesystem::path& cache,
                                              std::thread::id frameThread);

private:
    std::optional<PowerJournal> journal_;
};

}  // namespace hm
