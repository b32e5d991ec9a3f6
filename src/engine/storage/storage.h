#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/store_file.h"

namespace hm {

/// What the player should be told about the stores. The game can be played with any of these.
enum class StorageProblem {
    None,
    /// The old files have been set aside as "store-damaged-N.*". What could be read of them has been kept.
    Damaged,
    /// Likewise, because the key file is gone or is another: the settings have been kept and the progress has not.
    KeyLost,
    /// The files are there but cannot be read. They are left alone, so nothing of this run will be stored.
    Unreadable,
    /// The disk is full or refuses writes. The changes wait in memory, and every frame tries again.
    CannotSave,
};

/// Keeps the two stores in the data folder, reached as `Global<Storage>()`. All the changes of one frame are committed
/// together, so that a purchase is never half stored.
class Storage final : public Tracked {
public:
    /// Throws `std::runtime_error` when another process is using the data folder.
    Storage();
    ~Storage();

    KeyValueStore& Plain() { return plain_; }
    KeyValueStore& Protected() { return protected_; }

    void Commit();

    /// A problem met at the start is here before anybody can listen, so ask once and then connect to `onProblem`.
    StorageProblem Problem() const { return cannotSave_ ? StorageProblem::CannotSave : problemAtStart_; }
    /// Raised once when saving begins to fail.
    Signal<StorageProblem> onProblem;

private:
    using Table = StoreFile::Table;

    void Load();
    /// Reads what can be read, and tells what kept it from the rest.
    StorageProblem ReadStores();
    /// Moves the files out of the way, so that the next commit writes all that is in memory to new ones.
    void SetAside();
    void WriteChanges();
    std::vector<StoreFile::Change> PendingChanges() const;

    const std::filesystem::path folder_;
    const FolderLock lock_;
    std::optional<StoreFile> file_;
    std::string key_;  // Empty until the key file holds it.
    KeyValueStore plain_;
    KeyValueStore protected_;
    StorageProblem problemAtStart_ = StorageProblem::None;
    bool cannotSave_ = false;
};

}  // namespace hm
