#include "content/resources/versions/local_version.h"

#include "content/resources/resmgr_native.h"
#include "data/constants/const.h"
#include "engine/core/log.h"
#include "engine/format/strings.h"
#include "engine/net/web_request.h"
#include "engine/storage/digest.h"
#include "framework/utility/file_utility.h"

namespace hm {
namespace {

constexpr char cacheIndexName[] = "vercache.ver.txt";

std::filesystem::path CacheFolder() {
    return ResmgrNative::Instance().cacheurl;
}

/// A damaged built-in file must not keep the start-up waiting for ever.
template <typename Read>
void ReadBuiltIn(const WebRequest& request, Read read) {
    try {
        read(request.Text());
    } catch (const MalformedVersionFile& error) {
        Log::Error("(ver){} is malformed: {}", request.Url(), error.what());
    }
}

struct MergeCounts {
    int added = 0;
    int updated = 0;
};

/// A server behind this installation lists nothing newer than it has, but it can still say what the files are that
/// an older cache flagged without a listing.
void TakeMissingListings(VerInfo& table, const RemoteVersion::Group& server, int serverVer) {
    for (const auto& entry : table.listfiles) {
        if (!entry->needupdate || entry->Expected()) continue;
        if (const auto file = server.files.Find(entry->name)) {
            entry->remotehash = file->hash;
            entry->remotesize = file->length;
            entry->remotever = serverVer;
            Log::Info("[Version] listed:{}", file->name);
        }
    }
}

void MergeGroup(VerInfo& table, const RemoteVersion::Group& server, int serverVer, MergeCounts& counts) {
    Log::Info("[ResourceManager] Local version > Remote version {} {} remote {} count {}", table.group, table.listverid,
              serverVer, server.files.Count());
    if (server.tableRead) table.serverTableVer = serverVer;
    if (serverVer < table.listverid) {
        Log::Info("(ResmgrNative) Local version > Remote version {}", table.group);
        TakeMissingListings(table, server, serverVer);
        return;
    }
    // A server of this installation's own version has nothing newer than its built-in copies; it is asked only to
    // vouch for what lies in the cache.
    const bool serverAhead = serverVer > table.listverid;
    if (server.tableRead) table.linesLost = false;
    table.grouphash = server.hash;
    table.listverid = serverVer;
    for (const auto& file : server.files) {
        const auto entry = table.listfiles.Find(file->name);
        if (!entry) {
            const auto added = table.AddRemote(file->name, file->hash, file->length);
            added->needupdate = true;
            added->remotever = serverVer;
            ++counts.added;
            Log::Info("[Version] add:{}", file->name);
            continue;
        }
        const bool cached = entry->state == ResState::ResState_UseDownloaded;
        const bool differs = entry->hash != file->hash || entry->size != file->length;
        // A cached copy taken for this very version that the server lists otherwise is another file, such as a page
        // that an earlier build kept, or an older copy that this version has renewed: a built-in copy takes its place
        // where there is one, and otherwise it serves until the listed one arrives.
        const bool doubtful = differs && cached && !serverAhead && !entry->needupdate;
        if (differs && (serverAhead || cached)) {
            entry->needupdate = true;
            ++counts.updated;
            Log::Info("[Version] update:{}", file->name);
        }
        if (doubtful) entry->GiveWayToBuiltIn("is not what the server lists");
        // The listing goes with the flag, so that a later run can check the download against it.
        if (entry->needupdate) {
            entry->remotehash = file->hash;
            entry->remotesize = file->length;
            entry->remotever = serverVer;
        }
    }
}

}  // namespace

std::set<std::filesystem::path> LocalVersion::ResumablePartials() const {
    std::set<std::filesystem::path> partials;
    for (const auto& [name, table] : groups) {
        for (const auto& entry : table.listfiles) {
            if (entry->needupdate) partials.insert(ResmgrNative::Instance().CachePath(entry->RelativePath() + ".temp"));
        }
    }
    return partials;
}

VerInfo* LocalVersion::Find(const std::string& group) {
    const auto found = groups.find(group);
    return found == groups.end() ? nullptr : &found->second;
}

void LocalVersion::BeginInit(std::function<void()> onFinish, GroupNames requested) {
    mGroups = std::move(requested);
    InitEmbedVer([self = shared_from_this(), onFinish] {
        self->MergeLocalVer(CacheFolder(), cacheIndexName, self->mGroups);
        BeginRemovingLeftovers(CacheFolder(), self->ResumablePartials());
        onFinish();
    });
}

void LocalVersion::InitEmbedVer(std::function<void()> onFinish) {
    auto onIndex = [self = shared_from_this(), onFinish](const WebRequest& request, const std::string&) {
        if (!request.Failed()) ReadBuiltIn(request, [&](std::string_view text) { self->InitGroups(text); });
        self->LoadEmbedTables(onFinish);
    };
    ResmgrNative::Instance().LoadFromStreamingAssets(Const::FILE_VERSION(), "", onIndex);
}

void LocalVersion::LoadEmbedTables(std::function<void()> onFinish) {
    auto pending = std::make_shared<int>(0);
    auto onTable = [self = shared_from_this(), pending, onFinish](const WebRequest& request, const std::string& group) {
        if (Sha1Base64(request.Data()) != self->groups.at(group).grouphash) Log::Info("(Ver)hash 不匹配:{}", group);
        ReadBuiltIn(request, [&](std::string_view text) { self->InitGroupOne(text, group); });
        if (--*pending > 0) return;
        Log::Info("(ver)InitEmbedVer LoadFinish.");
        onFinish();
    };
    for (const auto& group : mGroups) {
        if (!groups.contains(group)) continue;
        ++*pending;
        ResmgrNative::Instance().LoadFromStreamingAssets(GroupTableName(group), group, onTable);
    }
    if (*pending == 0) onFinish();
}

void LocalVersion::InitGroups(std::string_view text) {
    const VersionIndex index = ParseVersionIndex(text);
    ver = index.ver.value_or(ver);
    for (const auto& group : index.groups) groups[group.name] = {group.name, group.hash, group.fileCount};
}

void LocalVersion::InitGroupOne(std::string_view text, const std::string& group) {
    const GroupTable read = ParseGroupTable(text, TableSource::Published);
    VerInfo& table = groups.at(group);
    if (read.header) {
        table.listverid = read.header->ver;
        if (read.header->ver != ver) Log::Info("版本不匹配:{}", group);
        if (read.header->fileCount != table.groupfilecount) Log::Info("文件数量不匹配:{}", group);
    }
    for (const auto& file : read.files) {
        table.listfiles.Set(std::make_shared<ResInfo>(group, file.name, file.hash, file.size));
    }
}

void LocalVersion::MergeLocalVer(const std::filesystem::path& folder, const std::string& indexName,
                                 const GroupNames& requested) {
    try {
        if (ReadLocalVer(folder, indexName, requested)) return;
    } catch (const std::runtime_error& error) {
        Log::Error("ReadLocalVer---------------------Error{}", error.what());
    }
    Log::Info("SaveLocalVer---{}--{}--{}", folder.string(), (folder / indexName).string(), Join(requested, ","));
    SaveLocalVer(folder, indexName, requested);
}

bool LocalVersion::ReadLocalVer(const std::filesystem::path& folder, const std::string& indexName,
                                const GroupNames& requested) {
    const auto stored = ReadVersionFile({folder, indexName}, ReadableCacheIndex);
    Log::Info("{}-----------{}", (folder / indexName).string(), stored ? "True" : "False");
    VersionIndex index = stored ? ParseVersionIndex(stored->text) : VersionIndex{};
    if (index.ver.value_or(ver) < ver) Log::Info("(ver)储存版本旧了,使用嵌入");
    if (index.ver.value_or(ver) > ver) Log::Info("(ver)储存版本新，覆盖嵌入");
    bool upToDate = stored && stored->copy == ReadCopy::Newest;

    // A group that the index does not list, as when the index is lost or cut short, keeps its table all the same; only
    // what the index recorded of the group's comparison with a server is lost.
    for (const auto& group : requested) {
        const auto found = groups.find(group);
        if (found == groups.end() || std::ranges::count(index.groups, group, &VersionIndex::Group::name) > 0) continue;
        index.groups.push_back({group, found->second.grouphash, found->second.groupfilecount});
        upToDate = false;
    }

    // Every group is read even when one needs a rewrite, or the others would forget their downloads. A group whose
    // table cannot be read keeps its built-in one, and that is written in its place.
    for (const auto& group : index.groups) {
        VerInfo cached{group.name, group.hash, group.fileCount};
        if (!groups.contains(group.name)) {
            Log::Info("Group读取失败:{}", group.name);
            continue;
        }
        const ReadCopy copy = cached.ReadLocal(folder);
        if (copy != ReadCopy::Newest) upToDate = false;
        if (copy == ReadCopy::None) {
            Log::Info("Group读取失败:{}", group.name);
            continue;
        }
        // An older index marks a comparison with the server of the table's version without naming it.
        cached.serverTableVer = group.serverTableVer;
        if (!cached.serverTableVer && group.compared) cached.serverTableVer = cached.listverid;
        // A listing that no content file could match vouches for nothing, and a table read in part may have lost
        // lines, so that server is asked again.
        if (std::ranges::any_of(cached.listfiles, &ResInfo::HasUnusableListing) || copy == ReadCopy::Part) {
            cached.serverTableVer.reset();
        }
        cached.linesLost = copy == ReadCopy::Part;
        if (!TakeCachedTable(std::move(cached))) upToDate = false;
        // A built-in copy read in place of one that lies in the cache may stand for a line that the table lost, now or
        // at an earlier start that saved what was left, until a server's table lists the group again.
        const VerInfo& table = groups.at(group.name);
        for (const auto& entry : table.listfiles) {
            std::error_code ignored;
            entry->lineLostOverACopy =
                table.linesLost && entry->state == ResState::ResState_UseLocal &&
                std::filesystem::is_regular_file(ResmgrNative::Instance().CachePath(entry->RelativePath()), ignored);
        }
    }
    return upToDate;
}

bool LocalVersion::TakeCachedTable(VerInfo cached) {
    VerInfo& table = groups.at(cached.group);
    const int cachedCount = cached.listfiles.Count();
    // After an update of the game, what it ships is newer than any copy that the cache took of those files before,
    // and an older cache's flag on one of them may name a version that has gone. Files that only the cache or the
    // server knows keep their state and their copies.
    const bool updated = cached.listverid < table.listverid;
    bool changed = false;
    for (const auto& builtIn : table.listfiles) {
        const auto kept = cached.listfiles.Find(builtIn->name);
        // A cache that took a server's version above this build's may still flag a copy whose listed renewal is the
        // very copy that the build ships.
        const bool shipsTheListedCopy = kept && kept->needupdate && kept->Expected() == builtIn->Expected();
        // The cache's version follows the server's, so it does not tell which listing a cached copy was: one taken
        // under a listing older than this build is older than what the build ships, even where a server above the
        // build has listed a renewal since. That renewal keeps its listing, so that it is still fetched.
        const bool cachedBeforeTheBuild = kept && kept->state == ResState::ResState_UseDownloaded && kept->cachedver &&
                                          *kept->cachedver < table.listverid;
        // Nor does it bound them: a start that read the table in part took the build's version for it, and a copy
        // taken under a listing above the build outlives the update, newer than what the build ships.
        const bool cachedAfterTheBuild = kept && kept->state == ResState::ResState_UseDownloaded && kept->cachedver &&
                                         *kept->cachedver > table.listverid;
        if (!kept) {
            cached.Add(builtIn);
        } else if ((updated && !cachedAfterTheBuild) || shipsTheListedCopy || cachedBeforeTheBuild) {
            kept->DeleteCachedCopies();
            if (!shipsTheListedCopy && kept->HasNewerListedCopy() && cached.listverid > table.listverid) {
                builtIn->needupdate = true;
                builtIn->remotehash = kept->remotehash;
                builtIn->remotesize = kept->remotesize;
                builtIn->remotever = kept->remotever;
            }
            cached.listfiles.Set(builtIn);
            changed = true;
        } else if (kept->state == ResState::ResState_UseRemote) {
            // A build of the version that the cache took from the server ships a file that it knew only from there.
            const bool listedOtherwise = kept->Expected() && kept->Expected() != builtIn->Expected();
            kept->state = ResState::ResState_UseLocal;
            kept->hash = builtIn->hash;
            kept->size = builtIn->size;
            kept->needupdate = listedOtherwise;
            if (!listedOtherwise) {
                kept->remotehash.clear();
                kept->remotesize = 0;
                kept->remotever.reset();
            }
            changed = true;
        }
    }
    // A file that an earlier build shipped and this one does not is to be fetched from the server now, and the server
    // is asked again for what it is.
    for (const auto& entry : cached.listfiles) {
        std::error_code ignored;
        const bool shipped =
            table.listfiles.Find(entry->name) ||
            std::filesystem::is_regular_file(FileUtility::GetStreamingAssetsFilePath(entry->RelativePath()), ignored);
        if (entry->state != ResState::ResState_UseLocal || shipped) continue;
        entry->state = ResState::ResState_UseRemote;
        entry->needupdate = true;
        cached.serverTableVer.reset();
        changed = true;
    }
    Log::Info("(ver)覆盖Group: {} local ver {} {}", cached.group, cached.listverid, table.listverid);
    const bool upToDate = cached.listfiles.Count() == cachedCount && !updated && !changed;
    if (!upToDate) cached.listverid = table.listverid;
    table = std::move(cached);
    return upToDate;
}

void LocalVersion::MergeRemote(const RemoteVersion& remote, const GroupNames& requested) {
    ver = remote.ver;
    MergeCounts counts;
    for (const auto& group : requested) {
        const RemoteVersion::Group* server = remote.Find(group);
        if (!server) {
            if (!groups.contains(group)) Log::Warning("group:{} 在服务器和本地均不存在", group);
            continue;
        }
        VerInfo& table = groups.try_emplace(group, VerInfo{group}).first->second;
        // Taking the server's version without its table would hide this update from every later check.
        if (!server->tableFailed) MergeGroup(table, *server, remote.ver, counts);
    }
    Log::Info("[ResourceManager]Remote Addcount:{}, Updatecount:{}", counts.added, counts.updated);
    Save(requested);
}

void LocalVersion::Save(const GroupNames& requested) const {
    SaveLocalVer(CacheFolder(), cacheIndexName, requested);
}

void LocalVersion::SaveGroup(const std::string& group) const {
    groups.at(group).SaveLocal(CacheFolder());
}

void LocalVersion::SaveLocalVer(const std::filesystem::path& folder, const std::string& indexName,
                                const GroupNames& requested) const {
    VersionIndex index{ver};
    for (const auto& group : requested) {
        const auto found = groups.find(group);
        if (found == groups.end()) {
            Log::Warning("指定的Group:{} 不存在于版本库中，无法保存", group);
            continue;
        }
        const VerInfo& table = found->second;
        table.SaveLocal(folder);
        index.groups.push_back(
            {table.group, table.grouphash, table.groupfilecount, table.ComparedWithServer(), table.serverTableVer});
    }
    WriteVersionFile({folder, indexName}, FormatVersionIndex(index));
    Log::Info("(ver)SaveLocalVer 生成全部信息");
}

}  // namespace hm
