#pragma once

#include <filesystem>
#include <thread>
#include <vector>

namespace hm {

/// While it lives, it sees each `fsync` of the program, on every thread, and can fail or hold the syncs of chosen
/// paths: a failing disk, or a slow one. One at a time.
class ControlledSyncs {
public:
    struct Sync {
        std::filesystem::path path;  ///< What the file was called when it was synced.
        std::thread::id thread;
    };

    ControlledSyncs();
    /// Lets any held sync go on.
    ~ControlledSyncs();
    ControlledSyncs(const ControlledSyncs&) = delete;
    ControlledSyncs& operator=(const ControlledSyncs&) = delete;

    /// The syncs of this file or folder fail with `error`, as a disk that has failed reports it.
    void Fail(const std::filesystem::path& path, int error);
    /// The syncs of this folder and of what lies in it wait until `Release`, or a minute at the most, so that a test
    /// that goes wrong still ends.
    void Hold(const std::filesystem::path& folder);
    /// The same for the folder and the files directly in it, such as the cache's tables, but not for its subfolders.
    void HoldFilesIn(const std::filesystem::path& folder);
    void Release();

    /// How many syncs are being held now.
    int Held() const;
    /// Those of a folder and of what lies in it, oldest first.
    std::vector<Sync> Under(const std::filesystem::path& folder) const;
};

}  // namespace hm
