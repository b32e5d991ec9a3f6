#include "recorded_syncs.h"

#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

thread_local bool recording = false;
thread_local std::vector<std::filesystem::path> synced;

}  // namespace

// The program's own definition stands in for the C library's, for every caller in the process.
extern "C" int fsync(int file) {
    if (recording) {
        std::error_code unknown;
        synced.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), unknown));
    }
    return static_cast<int>(syscall(SYS_fsync, file));
}

namespace hm::RecordedSyncs {

void Start() {
    synced.clear();
    recording = true;
}

std::vector<std::filesystem::path> Stop() {
    recording = false;
    return std::move(synced);
}

}  // namespace hm::RecordedSyncs
