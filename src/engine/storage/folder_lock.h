#pragma once

#include <filesystem>

namespace hm {

/// Claims a folder against every other `FolderLock`, of any process. The claim ends with the process, however that
/// ends.
class FolderLock {
public:
    /// Throws `std::runtime_error`, with a line for the player, when the folder is taken or missing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    const int descriptor_;
};

}  // namespace hm
