#include "content/resources/versions/ver_info.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace hm {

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
    auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

void WriteVersionFile(const std::filesystem::path& file, std::string_view text) {
    if (const auto error = WriteFileAtomically(file, text)) {
        Log::Error("(ver)Cannot write {}: {}", file.string(), error.message());
    }
}

}  // namespace hm
