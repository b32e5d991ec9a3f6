#include "history/disk_windows.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <memory>

#include <fmt/format.h>

#include "history/session.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

/// A digest of more than this is a content file's check: the tables and the index are far smaller, the songs far
/// larger.
constexpr std::size_t contentDigestBytes = 64 * 1024;

/// The load callbacks still to come before the kill, when one is aimed at a hand-over.
std::atomic<int> handOversToKill = 0;

bool IsWithin(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

/// The file that a save of the tables writes aside, beside them, before it renames it into place.
bool IsTableBeingSaved(const fs::path& path, const fs::path& cache) {
    return path.parent_path() == cache && path.filename().string().starts_with(".writing-");
}

/// Counts down a countdown of the plan, if it has one, and kills the session when it reaches its end.
void CountDown(std::atomic<int>& left) {
    if (left.load() > 0 && left.fetch_sub(1) == 1) raise(SIGKILL);
}

}  // namespace

DiskWindows::DiskWindows(const SessionPlan& plan, ControlledSyncs& syncs) {
    const fs::path cache = fs::weakly_canonical(plan.data / "vercache");
    if (!plan.journal.empty()) journal_.emplace(cache, plan.journal);
    handOversToKill = plan.killAtHandOver;
    auto renames = std::make_shared<std::atomic<int>>(plan.killAfterRenames);
    auto moves = std::make_shared<std::atomic<int>>(plan.killAfterMoves);
    auto saves = std::make_shared<std::atomic<int>>(plan.killInSave);
    const bool afterSync = plan.killInSaveAfterSync, afterRename = plan.killInSaveAfterRename;
    ControlledSyncs::Observers observers;
    observers.beforeSync = [this, cache, saves, afterSync, afterRename](const fs::path& path, int file) {
        if (!afterSync && !afterRename && IsTableBeingSaved(path, cache)) CountDown(*saves);
        if (journal_) journal_->BeforeSync(path, file);
    };
    observers.afterSync = [cache, saves, afterSync](const fs::path& path) {
        if (afterSync && IsTableBeingSaved(path, cache)) CountDown(*saves);
    };
    observers.afterRename = [cache, renames, moves, saves, afterRename](const fs::path& from, const fs::path& to) {
        if (afterRename && IsTableBeingSaved(from, cache)) CountDown(*saves);
        if (!IsWithin(to, cache)) return;
        CountDown(*renames);
        // The tables are renamed into their places too; everything else renamed into the cache is a download.
        if (!to.string().ends_with(".ver.txt")) CountDown(*moves);
    };
    syncs.Observe(std::move(observers));
}

void DiskWindows::HandedOver() {
    CountDown(handOversToKill);
}

std::vector<std::string> DiskWindows::FrameWork(const ControlledSyncs& syncs, const fs::path& cache,
                                                std::thread::id frameThread) {
    int renames = 0;
    std::string firstRename = "-";
    for (const auto& rename : syncs.RenamesUnder(cache)) {
        if (rename.thread == frameThread && renames++ == 0) firstRename = rename.to.string();
    }
    int digests = 0;
    std::size_t firstDigest = 0;
    for (const auto& digest : syncs.Digests()) {
        if (digest.thread == frameThread && digest.bytes > contentDigestBytes && digests++ == 0) {
            firstDigest = digest.bytes;
        }
    }
    return {fmt::format("framerenames {} {}", renames, firstRename),
            fmt::format("framedigests {} {}", digests, firstDigest)};
}

}  // namespace hm
