#include "content/resources/versions/ver_info.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/thread_pool.h"
#include "engine/storage/files.h"

namespace hm {
namespace {

/// Writes the version files one after another, so that the last text asked for a file is the one that stays. A quit
/// waits a while for the writes, and then leaves them: a file is then either as it was or wholly written, and a write
/// left behind never replaces a file after that, when the next session may have written it anew.
class VersionFileWriter {
public:
    void Write(std::filesystem::path file, std::string text) {
        const std::scoped_lock lock(shared_->mutex);
        shared_->writes.emplace_back(std::move(file), std::move(text));
        if (std::exchange(shared_->writing, true)) return;
        pool_.Submit([shared = shared_, owner = pool_.Owner()] { Drain(*shared, *owner); });
    }

    bool Busy() const {
        const std::scoped_lock lock(shared_->mutex);
        return shared_->writing;
    }

    void Wait() const {
        std::unique_lock lock(shared_->mutex);
        shared_->done.wait(lock, [&] { return !shared_->writing; });
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::deque<std::pair<std::filesystem::path, std::string>> writes;
        bool writing = false;
    };

    static void Drain(Shared& shared, Abandonment& owner) {
        std::unique_lock lock(shared.mutex);
        while (!shared.writes.empty() && !owner.Abandoned()) {
            const auto [file, text] = std::move(shared.writes.front());
            shared.writes.pop_front();
            lock.unlock();
            if (const auto error = WriteFileAtomically(file, text, FileAccess::Ordinary, &owner)) {
                // Once the game has quit, its log is gone.
                owner.Unless([&] { Log::Error("(ver)Cannot write {}: {}", file.string(), error.message()); });
            }
            lock.lock();
        }
        shared.writing = false;
        shared.done.notify_all();
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    /// Last, so that it ends the writes before the rest goes.
    ThreadPool pool_{1, DiskWorkAtQuit()};
};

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

bool VerInfo::ReadLocal(const std::filesystem::path& file) {
    const GroupTable table = ParseGroupTable(ReadVersionFile(file), TableSource::Cache);
    if (table.header) {
        listverid = table.header->ver;
        groupfilecount = table.header->fileCount;
    }
    for (const auto& stored : table.files) listfiles.Set(ResInfo::FromStored(group, stored));
    return !table.files.empty();
}

void VerInfo::SaveLocal(const std::filesystem::path& file) const {
    GroupTable table{GroupTable::Header{listverid, groupfilecount}};
    for (const auto& entry : listfiles) table.files.push_back(entry->ToStored());
    WriteVersionFile(file, FormatGroupTable(table));
}

std::string ReadVersionFile(const std::filesystem::path& file) {
    Global<VersionFileWriter>().Wait();
    auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

void WriteVersionFile(const std::filesystem::path& file, std::string_view text) {
    Global<VersionFileWriter>().Write(file, std::string(text));
}

bool VersionFilesBeingWritten() {
    return Global<VersionFileWriter>().Busy();
}

}  // namespace hm
