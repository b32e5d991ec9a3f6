#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hm {

// The folder itself is locked, since a full disk may have no room for a lock file.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());

    // A file system that knows no locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("the game is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    // A child that has been forked shares the lock until it starts its program, so closing alone would not end it.
    flock(descriptor_, LOCK_UN);
    close(descriptor_);
}

}  // namespace hm
