#include "controlled_syncs.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr auto longestHold = std::chrono::minutes(1);

struct Control {
    std::mutex mutex;
    std::condition_variable released;
    bool watching = false;
    std::vector<ControlledSyncs::Sync> synced;
    std::vector<std::pair<fs::path, int>> failing;
    std::optional<fs::path> held;
    bool holdsSubfolders = true;
    int waiting = 0;
};

Control& TheControl() {
    static Control control;
    return control;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

bool IsHeld(const Control& control, const fs::path& path) {
    if (!control.held || !IsWithin(path, *control.held)) return false;
    return control.holdsSubfolders || path == *control.held || path.parent_path() == *control.held;
}

fs::path Absolute(const fs::path& path) {
    return fs::weakly_canonical(path);
}

}  // namespace

ControlledSyncs::ControlledSyncs() {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    control.watching = true;
    control.synced.clear();
}

ControlledSyncs::~ControlledSyncs() {
    Release();
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    control.watching = false;
    control.failing.clear();
}

void ControlledSyncs::Fail(const fs::path& path, int error) {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    control.failing.emplace_back(Absolute(path), error);
}

void ControlledSyncs::Hold(const fs::path& folder) {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    control.held = Absolute(folder);
    control.holdsSubfolders = true;
}

void ControlledSyncs::HoldFilesIn(const fs::path& folder) {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    control.held = Absolute(folder);
    control.holdsSubfolders = false;
}

void ControlledSyncs::Release() {
    Control& control = TheControl();
    {
        const std::scoped_lock lock(control.mutex);
        control.held.reset();
    }
    control.released.notify_all();
}

int ControlledSyncs::Held() const {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    return control.waiting;
}

std::vector<ControlledSyncs::Sync> ControlledSyncs::Under(const fs::path& folder) const {
    const fs::path absolute = Absolute(folder);
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    std::vector<Sync> under;
    for (const Sync& sync : control.synced) {
        if (IsWithin(sync.path, absolute)) under.push_back(sync);
    }
    return under;
}

}  // namespace hm

// The program's own definition stands in for the C library's, for every caller in the process.
extern "C" int fsync(int file) {
    hm::Control& control = hm::TheControl();
    std::unique_lock lock(control.mutex);
    if (control.watching) {
        std::error_code unknown;
        const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), unknown);
        control.synced.push_back({path, std::this_thread::get_id()});
        for (const auto& [failing, error] : control.failing) {
            if (path != failing) continue;
            errno = error;
            return -1;
        }
        if (hm::IsHeld(control, path)) {
            ++control.waiting;
            control.released.wait_for(lock, hm::longestHold, [&] { return !control.held; });
            --control.waiting;
        }
    }
    lock.unlock();
    return static_cast<int>(syscall(SYS_fsync, file));
}
