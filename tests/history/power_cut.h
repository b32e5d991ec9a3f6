#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A power cut keeps what the game made durable and loses the rest. The model, as crash tests of databases use it,
// for the cache alone:
// - a file's bytes last as they were at its last sync (`fsync` or `fdatasync` of the file itself);
// - a folder's entries, each a name and the file that it names, last as they were at the folder's last sync;
// - what the session did not sync lasts as it was before the session: the entries of a folder never synced, and the
//   bytes of a file that was there before and was never synced since, however it was written;
// - a file made during the session and never synced is empty, wherever a lasting entry names it;
// - a folder lasts once it is made, as a journaling file system keeps a folder's creation with the next sync of
//   anything; the files in it still need the folder's sync.
// The session journals each sync under the cache; the history keeps, before each session, a copy of the cache, and
// after a power cut rebuilds the cache from the two.

namespace hm {

/// In a session: writes down, at each sync under the cache and before the sync goes to the disk, what the sync makes
/// durable: a copy of a file's bytes, or a folder's entries. Each record goes in one plain `write`, after the copy that
/// it names is whole, so that a kill loses no record that was made and leaves none that is half made.
class PowerJournal {
public:
    PowerJournal(const std::filesystem::path& cache, std::filesystem::path folder);
    ~PowerJournal();
    PowerJournal(const PowerJournal&) = delete;
    PowerJournal& operator=(const PowerJournal&) = delete;

    /// `path` is what the descriptor `file` names.
    void BeforeSync(const std::filesystem::path& path, int file);

private:
    void Append(const std::string& record) const;

    std::filesystem::path cache_;
    std::filesystem::path folder_;
    int log_ = -1;
    std::atomic<int> copies_ = 0;
};

/// In the history: made before a session, it keeps what the cache holds then; `Cut` is the power cut at the session's
/// end.
class PowerCut {
public:
    /// The journal folder lies outside the data folder, on the same file system as the cache.
    PowerCut(std::filesystem::path cache, std::filesystem::path journal);
    /// Removes the journal.
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    /// Rebuilds the cache as the model says that it lasts, and tells what the power cut lost.
    std::string Cut();

private:
    struct Entry {
        std::string name;
        unsigned long inode = 0;
        bool folder = false;
    };
    using Listing = std::vector<Entry>;

    void Rebuild(const std::filesystem::path& folder, std::map<std::filesystem::path, std::string>& files,
                 std::vector<std::filesystem::path>& folders) const;
    std::string LastingBytes(unsigned long inode) const;

    std::filesystem::path cache_;
    std::filesystem::path journal_;
    bool existed_ = false;
    /// Before the session: each folder's entries, and the bytes of each file by its inode. Each of those files is
    /// kept linked in the journal, so that no file made during the session can take its inode.
    std::map<std::filesystem::path, Listing> listedBefore_;
    std::map<unsigned long, std::string> bytesBefore_;
    /// From the journal: each folder's last synced entries, and the copy of each inode's last synced bytes.
    std::map<std::filesystem::path, Listing> listedAtSync_;
    std::map<unsigned long, std::filesystem::path> copyAtSync_;
};

}  // namespace hm
