/*
 * Reads whole files, and replaces them so that an interruption leaves the old content or the new.
 * A write goes to a temporary file in the target's folder, which is synced and renamed over the
 * target before the folder is synced too; moving a finished file shares these last steps. An
 * `Abandonment` passed to either is consulted at the rename, the step that puts the new content in
 * place. Temporaries that an ended process left behind are recognised by their prefix and removed
 * separately.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <charconv>
#include <fstream>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/thread_pool.h"

namespace hm {
namespace {

/// Named after the thread that writes it, and not after the file, whose name may already be as long as a name can be.
constexpr std::string_view temporaryPrefix = ".writing-";

struct DiskWork {
    std::shared_ptr<CloseWait> atQuit = std::make_shared<CloseWait>(std::chrono::seconds(2));
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndFlush(int file, std::string_view bytes) {
    // `write` may take only part of the bytes: when it takes 6 of 10, the loop goes on with the
    // other 4. An interrupted call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return fsync(file) == 0 ? std::error_code() : LastError();
}

std::error_code Sync(const std::filesystem::path& path, int flags) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (file < 0) return LastError();
    std::error_code error = fsync(file) == 0 ? std::error_code() : LastError();
    // A failure to close does not hide an earlier one.
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

/// Makes a rename into the folder last. A file system that cannot sync a folder makes it as lasting as it can.
std::error_code SyncFolderOf(const std::filesystem::path& path) {
    const std::error_code error = Sync(path.has_parent_path() ? path.parent_path() : ".", O_DIRECTORY);
    return error == std::errc::invalid_argument ? std::error_code() : error;
}

/// Renames unless the owner has gone meanwhile.
std::error_code RenameFor(Abandonment* owner, const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    const auto rename = [&] { std::filesystem::rename(from, to, error); };
    if (!owner) {
        rename();
    } else if (!owner->Unless(rename)) {
        // The rename did not run, so `error` is still clear and would read as success.
        error = std::make_error_code(std::errc::operation_canceled);
    }
    return error;
}

/// Whether a thread of this process that still runs has this number, and so may be writing the temporary named after
/// it.
bool IsLiveThreadOfThisProcess(std::string_view thread) {
    pid_t tid = 0;
    const auto [end, error] = std::from_chars(thread.data(), thread.data() + thread.size(), tid);
    // Signal 0 is not delivered and only asks whether the thread exists. Text that is not wholly a
    // number, such as `12x`, counts as no thread.
    return error == std::errc{} && end == thread.data() + thread.size() && syscall(SYS_tgkill, getpid(), tid, 0) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here rather than coming back padded
    // with zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access,
                                    Abandonment* owner) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return error;

    const auto temporary = path.parent_path() / (std::string(temporaryPrefix) + std::to_string(gettid()));
    // Thread numbers are reused, so a leftover may already have this name, and `O_EXCL` would then
    // refuse to create the file.
    unlink(temporary.c_str());
    // The mode applies from creation, so a file for the owner only is closed to other users while
    // it is still being written.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return LastError();

    error = WriteAndFlush(file, bytes);
    if (close(file) != 0 && !error) error = LastError();
    if (!error) error = RenameFor(owner, temporary, path);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // The new content is in place by now, so an error from here does not mean that the old one is
    // still there.
    return SyncFolderOf(path);
}

void RemoveLeftoverWrites(const std::filesystem::path& folder, Abandonment* owner) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (owner && owner->Abandoned()) return;
        const std::string name = entry->path().filename();
        // A separate error, so that one entry that cannot be examined does not end the walk.
        std::error_code unreadable;
        if (!name.starts_with(temporaryPrefix) || !entry->is_regular_file(unreadable)) continue;
        if (!IsLiveThreadOfThisProcess(std::string_view(name).substr(temporaryPrefix.size()))) {
            unlink(entry->path().c_str());
        }
    }
}

DurableMove MoveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, Abandonment* owner,
                            Bytes bytes) {
    DurableMove move{.error = bytes == Bytes::Durable ? std::error_code() : Sync(from, 0)};
    if (!move.error) move.error = RenameFor(owner, from, to);
    if (!move.error) move.folderError = SyncFolderOf(to);
    return move;
}

std::error_code MakeDurable(const std::filesystem::path& path) {
    const std::error_code error = Sync(path, 0);
    return error ? error : SyncFolderOf(path);
}

std::shared_ptr<CloseWait> DiskWorkAtQuit() {
    return Global<DiskWork>().atQuit;
}

}  // namespace hm
