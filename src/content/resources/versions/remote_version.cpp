#include "content/resources/versions/remote_version.h"

#include "content/resources/resmgr_native.h"
#include "data/constants/const.h"
#include "engine/core/log.h"
#include "engine/format/strings.h"
#include "engine/net/web_request.h"

namespace hm {
namespace {

std::string ReportMalformed(const WebRequest& request, const MalformedVersionFile& error) {
    const std::string text = fmt::format("{} is malformed: {}", request.Url(), error.what());
    Log::Warning("(ver){}", text);
    return text;
}

}  // namespace

void RemoteVersion::Group::Read(std::string_view text) {
    const GroupTable table = ParseGroupTable(text, TableSource::Published);
    if (!table.header) throw MalformedVersionFile("no version line");
    ver = table.header->ver;
    filecount = table.header->fileCount;
    for (const auto& file : table.files) {
        files.Set(std::make_shared<FileInfo>(FileInfo{file.name, file.hash, file.size}));
    }
}

void RemoteVersion::ReadVerAll(std::string_view text) {
    for (const auto& line : SplitNonEmpty(text, "\r\n")) Log::Info("(ver)Server Down File Data--------->{}", line);
    const VersionIndex index = ParseVersionIndex(text);
    if (!index.ver) throw MalformedVersionFile("no version line");
    ver = *index.ver;
    for (const auto& group : index.groups) groups[group.name] = {group.name, group.hash, group.fileCount};
}

const RemoteVersion::Group* RemoteVersion::Find(const std::string& group) const {
    const auto found = groups.find(group);
    return found == groups.end() ? nullptr : &found->second;
}

void RemoteVersion::BeginInit(CheckCallback onFinish, std::vector<std::string> requested) {
    auto& store = ResmgrNative::Instance();
    if (!store.HasServer()) return onFinish(ResmgrNative::noServerError);
    onFinish_ = std::move(onFinish);
    auto onIndex = [self = shared_from_this(), requested](const WebRequest& request, const std::string&) {
        self->OnIndex(request, requested);
    };
    store.LoadFromRemote(Const::FILE_VERSION(), "", onIndex, nullptr, false);
}

void RemoteVersion::OnIndex(const WebRequest& request, const std::vector<std::string>& requested) {
    if (request.Failed()) return onFinish_(request.Error());
    const std::string text = request.Text();
    // A server that has content always lists it, so an empty answer comes from something else, such as a portal.
    if (text.empty()) {
        Log::Warning("(ver){} is empty", request.Url());
        return onFinish_(request.Url() + " is empty");
    }

    Log::Info("(ver)Server Version Down--------->>{}", text);
    try {
        ReadVerAll(text);
    } catch (const MalformedVersionFile& error) {
        return onFinish_(ReportMalformed(request, error));
    }
    for (const auto& group : requested) RequestTableIfNewer(group);
    if (pendingTables_ == 0) onFinish_(std::nullopt);
}

void RemoteVersion::RequestTableIfNewer(const std::string& group) {
    auto& store = ResmgrNative::Instance();
    if (!groups.contains(group)) {
        Log::Warning("(ver)指定的group:{} 在资源服务器上不存在", group);
        return;
    }
    const VerInfo* local = store.GetVerInfo(group);
    // A server ahead of this installation has news. One of its own version is asked once to vouch for the cached
    // copies, and any server, once for each of its versions, for the listings of files flagged without one.
    const bool wanted = !local || ver > local->listverid || (ver == local->listverid && !local->ComparedWithServer()) ||
                        (local->LacksListing() && local->serverTableVer != ver);
    if (!wanted) {
        Log::Info("(ver)group未改变:{}", group);
        return;
    }
    ++pendingTables_;
    store.LoadFromRemote(GroupTableName(group), group, std::bind_front(&RemoteVersion::OnTable, shared_from_this()),
                         nullptr, false);
}

void RemoteVersion::OnTable(const WebRequest& request, const std::string& name) {
    Group& group = groups.at(name);
    if (request.Failed()) {
        Log::Warning("下载{}错误", request.Url());
        group.tableFailed = true;
    } else {
        Log::Info("Remote Version 匹配:{}", name);
        try {
            group.Read(request.Text());
            // An answer without a length that breaks off ends like a whole one, and a table cut short would hide the
            // files that it lacks from every later check of this version.
            if (!MatchesDigest(request.Data(), group.hash)) {
                tableNotListed = true;
                throw MalformedVersionFile("not what the index lists");
            }
            group.tableRead = true;
            if (group.ver != ver) Log::Info("[ResourceManager] Remote Ver 不匹配:{}", name);
            if (group.filecount != group.files.Count()) Log::Info("[ResourceManager] Remote FileCount 不匹配:{}", name);
        } catch (const MalformedVersionFile& error) {
            tableError_ = ReportMalformed(request, error);
        }
    }
    if (--pendingTables_ == 0) onFinish_(tableError_);
}

}  // namespace hm
