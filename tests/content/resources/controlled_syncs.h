#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace hm {

/// While it lives, it sees each `fsync` and `fdatasync` of the program, on every thread, and can fail or hold the
/// syncs of chosen paths: a failing disk, or a slow one. One at a time. It also sees each rename, and each digest
/// that the program takes, with the thread that made it.
class ControlledSyncs {
public:
    struct Sync {
        std::filesystem::path path;  ///< What the file was called when it was synced.
        std::thread::id thread;
    };
    struct Rename {
        std::filesystem::path from, to;  ///< Absolute.
        std::thread::id thread;
    };
    struct Digest {
        std::size_t bytes = 0;  ///< All that one digest was fed, from its start to its end.
        std::thread::id thread;
    };
    /// Called on the thread of the call, outside any lock, so that they may record, copy or kill. Set them before
    /// any other thread runs.
    struct Observers {
        /// Just before a sync that is not failed or held goes to the disk; `file` is the descriptor being synced.
        std::function<void(const std::filesystem::path& path, int file)> beforeSync;
        /// Just after a sync went to the disk.
        std::function<void(const std::filesystem::path& path)> afterSync;
        /// Just after a rename succeeded.
        std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> afterRename;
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
    /// The renames from or into a folder or what lies in it, oldest first.
    std::vector<Rename> RenamesUnder(const std::filesystem::path& folder) const;
    /// Every digest that ended, oldest first.
    std::vector<Digest> Digests() const;

    void Observe(Observers observers);
};

}  // namespace hm
