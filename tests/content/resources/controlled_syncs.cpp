#include "controlled_syncs.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <openssl/evp.h>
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
    std::vector<ControlledSyncs::Rename> renamed;
    std::vector<ControlledSyncs::Digest> digests;
    /// What each digest under way has been fed so far.
    std::map<const void*, std::size_t> feeding;
    ControlledSyncs::Observers observers;
    std::vector<std::pair<fs::path, int>> failing;
    std::optional<fs::path> held;
    bool holdsSubfolders = true;
    int waiting = 0;
    /// Calls of the observers under way, on threads that the end of the watch must not leave behind.
    int observing = 0;
    std::condition_variable observed;
};

/// The observers, for a call that is to tell them of what it did: taken under the lock, and given back with
/// `DoneObserving`, so that the watch does not end while they run.
ControlledSyncs::Observers TakeObservers(Control& control) {
    ++control.observing;
    return control.observers;
}

void DoneObserving(Control& control) {
    {
        const std::scoped_lock lock(control.mutex);
        --control.observing;
    }
    control.observed.notify_all();
}

Control& TheControl() {
    // Never destroyed: threads that a quit leaves behind may still sync while the process exits.
    static Control& control = *new Control;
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

/// A path that a call names beside a folder that it holds open, absolute.
fs::path Beside(int folder, const char* path) {
    std::error_code unknown;
    if (folder == AT_FDCWD || path[0] == '/') return fs::weakly_canonical(path, unknown);
    return fs::weakly_canonical(fs::read_symlink("/proc/self/fd/" + std::to_string(folder), unknown) / path, unknown);
}

/// The C library's definition of a function that the program's own definition hides.
template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int Synced(int file, long call) {
    Control& control = TheControl();
    std::unique_lock lock(control.mutex);
    std::optional<fs::path> watched;
    if (control.watching) {
        std::error_code unknown;
        const auto path = fs::read_symlink("/proc/self/fd/" + std::to_string(file), unknown);
        control.synced.push_back({path, std::this_thread::get_id()});
        for (const auto& [failing, error] : control.failing) {
            if (path != failing) continue;
            errno = error;
            return -1;
        }
        if (IsHeld(control, path)) {
            ++control.waiting;
            control.released.wait_for(lock, longestHold, [&] { return !control.held; });
            --control.waiting;
        }
        watched = path;
    }
    const ControlledSyncs::Observers observers = watched ? TakeObservers(control) : ControlledSyncs::Observers{};
    lock.unlock();
    if (observers.beforeSync) observers.beforeSync(*watched, file);
    const int result = static_cast<int>(syscall(call, file));
    const int error = errno;
    if (observers.afterSync) observers.afterSync(*watched);
    if (watched) DoneObserving(control);
    errno = error;
    return result;
}

int Renamed(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    Control& control = TheControl();
    std::optional<ControlledSyncs::Rename> rename;
    {
        const std::scoped_lock lock(control.mutex);
        if (control.watching) rename = {Beside(fromFolder, from), {}, std::this_thread::get_id()};
    }
    const int result = static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
    if (!rename || result != 0) return result;
    const int error = errno;
    rename->to = Beside(toFolder, to);
    ControlledSyncs::Observers observers;
    {
        const std::scoped_lock lock(control.mutex);
        control.renamed.push_back(*rename);
        observers = TakeObservers(control);
    }
    if (observers.afterRename) observers.afterRename(rename->from, rename->to);
    DoneObserving(control);
    errno = error;
    return result;
}

void Fed(const void* digest, std::size_t bytes) {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    if (control.watching) control.feeding[digest] += bytes;
}

void Ended(const void* digest) {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    const auto fed = control.feeding.find(digest);
    if (fed == control.feeding.end()) return;
    control.digests.push_back({fed->second, std::this_thread::get_id()});
    control.feeding.erase(fed);
}

}  // namespace

ControlledSyncs::ControlledSyncs() {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    control.watching = true;
    control.synced.clear();
    control.renamed.clear();
    control.digests.clear();
}

ControlledSyncs::~ControlledSyncs() {
    Release();
    Control& control = TheControl();
    std::unique_lock lock(control.mutex);
    control.watching = false;
    control.failing.clear();
    control.observers = {};
    // A thread that a quit left behind may still be telling the observers of a sync, with what they hold.
    control.observed.wait_for(lock, longestHold, [&] { return control.observing == 0; });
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

/// The records of one kind that touch the folder, as `within(record, folder)` tells.
template <typename Record>
std::vector<Record> RecordsUnder(std::vector<Record> Control::*records, const fs::path& folder,
                                 bool (*within)(const Record&, const fs::path&)) {
    const fs::path absolute = Absolute(folder);
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    std::vector<Record> under;
    std::ranges::copy_if(control.*records, std::back_inserter(under),
                         [&](const Record& record) { return within(record, absolute); });
    return under;
}

std::vector<ControlledSyncs::Sync> ControlledSyncs::Under(const fs::path& folder) const {
    return RecordsUnder<Sync>(&Control::synced, folder,
                              [](const Sync& sync, const fs::path& absolute) { return IsWithin(sync.path, absolute); });
}

std::vector<ControlledSyncs::Rename> ControlledSyncs::RenamesUnder(const fs::path& folder) const {
    return RecordsUnder<Rename>(&Control::renamed, folder, [](const Rename& rename, const fs::path& absolute) {
        return IsWithin(rename.from, absolute) || IsWithin(rename.to, absolute);
    });
}

std::vector<ControlledSyncs::Digest> ControlledSyncs::Digests() const {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    return control.digests;
}

void ControlledSyncs::Observe(Observers observers) {
    Control& control = TheControl();
    const std::scoped_lock lock(control.mutex);
    control.observers = std::move(observers);
}

}  // namespace hm

// The program's own definitions stand in for the C library's, for every caller in the process: the game's code,
// the standard library's file system calls and the sanitizers' runtime alike.
extern "C" int fsync(int file) {
    return hm::Synced(file, SYS_fsync);
}

extern "C" int fdatasync(int file) {
    return hm::Synced(file, SYS_fdatasync);
}

extern "C" int rename(const char* from, const char* to) {
    return hm::Renamed(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return hm::Renamed(fromFolder, from, toFolder, to, 0);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    return hm::Renamed(fromFolder, from, toFolder, to, flags);
}

// The digests' own library comes next; these only count what each digest is fed.
extern "C" int EVP_DigestUpdate(EVP_MD_CTX* digest, const void* bytes, size_t count) {
    static auto* const next = hm::Next<int(EVP_MD_CTX*, const void*, size_t)>("EVP_DigestUpdate");
    hm::Fed(digest, count);
    return next(digest, bytes, count);
}

extern "C" int EVP_DigestFinal(EVP_MD_CTX* digest, unsigned char* result, unsigned* size) {
    static auto* const next = hm::Next<int(EVP_MD_CTX*, unsigned char*, unsigned*)>("EVP_DigestFinal");
    hm::Ended(digest);
    return next(digest, result, size);
}

extern "C" int EVP_DigestFinal_ex(EVP_MD_CTX* digest, unsigned char* result, unsigned* size) {
    static auto* const next = hm::Next<int(EVP_MD_CTX*, unsigned char*, unsigned*)>("EVP_DigestFinal_ex");
    hm::Ended(digest);
    return next(digest, result, size);
}
