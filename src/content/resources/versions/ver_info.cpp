#include "content/resources/versions/ver_info.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <set>

#include "content/resources/versions/version_files.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/thread_pool.h"
#include "engine/storage/files.h"

namespace hm {
namespace {

/// Removes the partial downloads under `folder` that no table waits for, such as those of a file that a server has
/// since dropped, or that has arrived by another way. One that this session began to write is spared.
void RemoveStrayPartials(const std::filesystem::path& folder, const std::set<std::filesystem::path>& resumable,
                         std::filesystem::file_time_type since, Abandonment& owner) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (owner.Abandoned()) return;
        std::error_code unreadable;
        if (entry->path().extension() != ".temp" || !entry->is_regular_file(unreadable)) continue;
        if (resumable.contains(entry->path()) || entry->last_write_time(unreadable) >= since || unreadable) continue;
        Log::Info("(ver)Removed the partial download {}, which nothing waits for", entry->path().string());
        fs::remove(entry->path(), unreadable);
    }
}

/// Writes the version files one after another, so that the last text asked for a file is the one that stays. A quit
/// waits a while for the writes, and then leaves them: a file is then either as it was or wholly written, and a write
/// left behind never replaces a file after that, when the next session may have written it anew.
class VersionFileWriter {
public:
    void Write(VersionFile file, std::string text) {
        const std::scoped_lock lock(shared_->mutex);
        shared_->writes.push_back({std::move(file), std::move(text), ++shared_->asked});
        if (std::exchange(shared_->writing, true)) return;
        pool_.Submit([shared = shared_, owner = pool_.Owner()] { Drain(*shared, *owner); });
    }

    /// Goes on beside the writes: it spares the temporary files of this process's threads, and the partial downloads
    /// that may still be resumed.
    void RemoveLeftovers(std::filesystem::path folder, std::set<std::filesystem::path> resumable) {
        const std::scoped_lock lock(shared_->mutex);
        ++shared_->removals;
        pool_.Submit([shared = shared_, owner = pool_.Owner(), folder = std::move(folder),
                      resumable = std::move(resumable), since = std::filesystem::file_time_type::clock::now()] {
            RemoveLeftoverWrites(folder, owner.get());
            RemoveStrayPartials(folder, resumable, since, *owner);
            const std::scoped_lock lock(shared->mutex);
            --shared->removals;
        });
    }

    bool Busy() const {
        const std::scoped_lock lock(shared_->mutex);
        return shared_->writing || shared_->removals > 0;
    }

    std::uint64_t Asked() const {
        const std::scoped_lock lock(shared_->mutex);
        return shared_->asked;
    }

    bool Made(std::uint64_t asked) const {
        const std::scoped_lock lock(shared_->mutex);
        return shared_->made >= asked;
    }

    void Wait() const {
        std::unique_lock lock(shared_->mutex);
        shared_->done.wait(lock, [&] { return !shared_->writing; });
    }

private:
    struct PendingWrite {
        VersionFile file;
        std::string text;
        std::uint64_t number = 0;  ///< Among all the writes asked for, from 1.
    };

    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::deque<PendingWrite> writes;
        bool writing = false;
        int removals = 0;
        /// How many writes were asked for, and the number of the last one made or given up.
        std::uint64_t asked = 0, made = 0;
    };

    static void Drain(Shared& shared, Abandonment& owner) {
        std::unique_lock lock(shared.mutex);
        while (!shared.writes.empty() && !owner.Abandoned()) {
            const PendingWrite write = std::move(shared.writes.front());
            shared.writes.pop_front();
            lock.unlock();
            Replace(write, owner);
            lock.lock();
            shared.made = write.number;
        }
        shared.writing = false;
        shared.done.notify_all();
    }

    /// The last good copy is a second one, written once the newest is in its place, in a file of its own that damage
    /// done to the newest where it lies does not reach. It is left as it is when it holds the text already.
    static void Replace(const PendingWrite& write, Abandonment& owner) {
        if (!WriteOrLog(write.file.Newest(), write.text, owner)) return;
        if (ReadFile(write.file.LastGood()) != write.text) WriteOrLog(write.file.LastGood(), write.text, owner);
    }

    static bool WriteOrLog(const std::filesystem::path& file, std::string_view text, Abandonment& owner) {
        const auto error = WriteFileAtomically(file, text, FileAccess::Ordinary, &owner);
        // Once the game has quit, its log is gone.
        if (error) owner.Unless([&] { Log::Error("(ver)Cannot write {}: {}", file.string(), error.message()); });
        return !error;
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    /// Last, so that it ends the writes before the rest goes.
    ThreadPool pool_{1, DiskWorkAtQuit()};
};

/// No group's name starts with it, as it would read as the version line of a table.
constexpr char lastGoodFolder[] = "Ver:last-good";

}  // namespace

void VerInfo::Add(std::shared_ptr<ResInfo> entry) {
    listfiles.Set(std::move(entry));
    if (groupfilecount < std::numeric_limits<int>::max()) ++groupfilecount;
}

std::shared_ptr<ResInfo> VerInfo::AddRemote(const std::string& name, const std::string& hash, int size) {
    auto entry = std::make_shared<ResInfo>(group, name, hash, size);
    entry->state = ResState::ResState_UseRemote;
    entry->remotehash = hash;
    entry->remotesize = size;
    Add(entry);
    return entry;
}

bool VerInfo::LacksListing() const {
    return std::ranges::any_of(listfiles, [](const auto& entry) { return entry->needupdate && !entry->Expected(); });
}

ReadCopy VerInfo::ReadLocal(const std::filesystem::path& folder) {
    const auto stored = ReadVersionFile({folder, GroupTableName(group)}, ReadableCacheTable);
    if (!stored) return ReadCopy::None;
    const GroupTable table = ParseGroupTable(stored->text, TableSource::Cache);
    if (table.header) {
        listverid = table.header->ver;
        groupfilecount = table.header->fileCount;
    }
    for (const auto& entry : table.files) listfiles.Set(ResInfo::FromStored(group, entry));
    return stored->copy;
}

void VerInfo::SaveLocal(const std::filesystem::path& folder) const {
    // It counts the lines that it writes, so that a table cut between two of them is known to be cut. One that lost
    // lines still tells so, by one line more than it has, until a server's table gives them back: the index that
    // vouches for the whole table may be older than this save, where a kill came between the two.
    GroupTable table{GroupTable::Header{listverid, listfiles.Count() + (linesLost ? 1 : 0)}};
    for (const auto& entry : listfiles) table.files.push_back(entry->ToStored());
    WriteVersionFile({folder, GroupTableName(group)}, FormatGroupTable(table));
}

std::filesystem::path VersionFile::LastGood() const {
    return folder / lastGoodFolder / name;
}

std::optional<StoredVersionFile> ReadVersionFile(const VersionFile& file, ReadableAs readable) {
    Global<VersionFileWriter>().Wait();
    std::optional<StoredVersionFile> partly;
    for (const ReadCopy copy : {ReadCopy::Newest, ReadCopy::LastGood}) {
        const auto path = copy == ReadCopy::Newest ? file.Newest() : file.LastGood();
        auto text = ReadFile(path);
        const Readable read = text ? readable(*text) : Readable::Not;
        if (read == Readable::Whole) return StoredVersionFile{std::move(*text), copy};
        if (text) Log::Warning("(ver){} is damaged", path.string());
        if (read == Readable::Partly && !partly) partly = StoredVersionFile{std::move(*text), ReadCopy::Part};
    }
    return partly;
}

void WriteVersionFile(const VersionFile& file, std::string_view text) {
    Global<VersionFileWriter>().Write(file, std::string(text));
}

void BeginRemovingLeftovers(const std::filesystem::path& folder, std::set<std::filesystem::path> resumable) {
    Global<VersionFileWriter>().RemoveLeftovers(folder, std::move(resumable));
}

std::uint64_t VersionFileWritesAsked() {
    return Global<VersionFileWriter>().Asked();
}

bool VersionFileWritesMade(std::uint64_t asked) {
    return Global<VersionFileWriter>().Made(asked);
}

bool VersionFilesBeingWritten() {
    return Global<VersionFileWriter>().Busy();
}

}  // namespace hm
