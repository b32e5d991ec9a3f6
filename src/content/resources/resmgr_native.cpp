#include "content/resources/resmgr_native.h"

#include "data/constants/const.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/format/strings.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "framework/log/game_log.h"
#include "framework/utility/file_utility.h"

namespace hm {
namespace {

/// A read gave something: a clip, picture or bundle, or a text or bytes that are not empty.
template <typename Result>
bool HasContent(const Result& result) {
    if constexpr (std::is_same_v<Result, std::optional<std::string>>) {
        return result && !result->empty();
    } else {
        return result != nullptr;
    }
}

/// Moves partners into their places together, a frame at a time, once the version files asked for before are written:
/// the tables that list them are then on the disk before the copies that they vouch for take the older ones' places, so
/// that a kill between the two cannot leave copies that no table on the disk lists, to be taken for damage.
class FrameTaskMoves final : public FrameTask {
public:
    FrameTaskMoves(std::function<DownloadTaskHandler::Checking()> move, std::filesystem::path first,
                   std::function<void(bool)> onMoved)
        : FrameTask(std::move(first), ""),
          tables_(VersionFileWritesAsked()),
          move_(std::move(move)),
          onMoved_(std::move(onMoved)) {}

    FrameState Update() override {
        if (!moves_.valid()) {
            if (!VersionFileWritesMade(tables_)) return FrameState::Nothing;
            moves_ = move_();
        }
        const auto inPlace = DownloadTaskHandler::Settled(moves_, path);
        if (!inPlace) return FrameState::Nothing;
        onMoved_(*inPlace);
        return FrameState::Finish;
    }

private:
    std::uint64_t tables_;
    std::function<DownloadTaskHandler::Checking()> move_;
    DownloadTaskHandler::Checking moves_;
    std::function<void(bool)> onMoved_;
};

}  // namespace

ResmgrNative& ResmgrNative::Instance() {
    return Global<ResmgrNative>();
}

ResmgrNative::ResmgrNative()
    : localurl(FileUrl(FileUtility::GetStreamingAssetsFilePath(""))),
      cacheurl(FileUtility::GetPersistentDataPath("vercache")) {}

void ResmgrNative::BeginInit(std::string serverUrl, CheckCallback onFinish, std::vector<std::string> groups,
                             int maxRunning) {
    GameLog::Info("(ResmgrNative) Server {0}, {1} requests at once", serverUrl, maxRunning);
    remoteurl = std::move(serverUrl);
    taskMaxCount = maxRunning;
    verLocal = std::make_shared<LocalVersion>();
    auto onLocal = [onFinish] {
        Log::Info("(ver)onInitLocal");
        if (onFinish) onFinish(std::nullopt);
    };
    verLocal->BeginInit(onLocal, std::move(groups));
}

void ResmgrNative::InitRemote(CheckCallback onFinish, std::vector<std::string> groups) {
    Log::Info("(ver)initRemote");
    verRemote = std::make_shared<RemoteVersion>();
    // The view owns this callback, so it outlives it.
    auto onRemote = [this, &remote = *verRemote, onFinish, groups](const ResourceError& error) {
        // A server that published between its answers gives a table and an index that match when it is asked again.
        // Otherwise the files that only it has would stay unknown until the next start, unless a download asked.
        if (error && remote.tableNotListed && checksAgainLeft_ > 0) {
            --checksAgainLeft_;
            Log::Info("(ver)A table is not the one that the index lists; the server is checked again");
            return InitRemote(onFinish, groups);
        }
        checking_ = false;
        if (!error) {
            Log::Info("(ver)onInitRemote");
            verLocal->MergeRemote(remote, groups);
            serverAnswered_ = true;
        }
        if (onFinish) onFinish(error);
        for (const auto& waiting : std::exchange(waitingForCheck_, {})) waiting();
    };
    checking_ = true;
    verRemote->BeginInit(onRemote, groups);
}

void ResmgrNative::AskServerAgain(std::function<void()> onChecked, std::function<bool()> news) {
    // A second check would take the place of the first one's requests in the queue, and it is news that is wanted. The
    // check under way may have begun before the news, or failed as the server published during it: without news, the
    // server is asked once it has ended.
    if (checking_) {
        return waitingForCheck_.push_back([this, onChecked = std::move(onChecked), news = std::move(news)] {
            if (!news || news()) return onChecked();
            AskServerAgain(onChecked);
        });
    }
    if (!HasServer() || checksAgainLeft_ == 0) return onChecked();
    --checksAgainLeft_;
    Log::Info("(ver)A download is not the listed file; the server is checked again");
    waitingForCheck_.push_back(std::move(onChecked));
    InitRemote(nullptr, verLocal->mGroups);
}

DownTask& ResmgrNative::LoadFromRemote(const std::string& path, const std::string& tag, RequestCallback onLoad,
                                       ProgressCallback onProgress, bool download) {
    const bool hasExtension = std::filesystem::path(path).has_extension();
    const std::string url = Replace(remoteurl, "{0}", EscapeUrlPath(hasExtension ? path : ToLowerAscii(path)));
    GameLog::Debug("(ResmgrNative)Request ulr {0}", url);
    return Load(url, path, tag, std::move(onLoad), std::move(onProgress), download);
}

void ResmgrNative::LoadFromStreamingAssets(const std::string& path, const std::string& tag, RequestCallback onLoad) {
    Load(localurl + "/" + path, path, tag, std::move(onLoad), nullptr, false);
}

void ResmgrNative::LoadFromStreamingAssetsCache(const std::string& path, const std::string& tag,
                                                RequestCallback onLoad) {
    Load(FileUrl(CachePath(path)), path, tag, std::move(onLoad), nullptr, false);
}

std::shared_ptr<ResInfo> ResmgrNative::GetResInfo(const std::string& group, const std::string& path) const {
    const VerInfo* table = GetVerInfo(group);
    return table ? table->listfiles.Find(path) : nullptr;
}

bool ResmgrNative::CheckResInfoExist(const std::string& group, const std::string& path) const {
    return GetResInfo(group, path) != nullptr;
}

bool ResmgrNative::CheckFileExist(const std::string& group, const std::string& path) const {
    const auto entry = GetResInfo(group, path);
    return entry && entry->state != ResState::ResState_UseRemote;
}

bool ResmgrNative::CheckFileExistCache(const std::string& group, const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(CachePath(group + "/" + path), ignored);
}

bool ResmgrNative::HasReadableCopy(const ResInfo& entry) const {
    if (entry.state == ResState::ResState_UseLocal || entry.state == ResState::ResState_UseDownloaded) return true;
    std::error_code ignored;
    return entry.state == ResState::ResState_UseRemote &&
           std::filesystem::is_regular_file(FileUtility::GetStreamingAssetsFilePath(entry.RelativePath()), ignored);
}

std::vector<std::shared_ptr<ResInfo>> ResmgrNative::GetNeedDownloadRes(const std::vector<std::string>& groups) const {
    std::vector<std::shared_ptr<ResInfo>> needed;
    for (const auto& group : groups) {
        const VerInfo* table = GetVerInfo(group);
        if (!table) {
            Log::Warning("指定的Group:{} 不存在于版本库中", group);
            continue;
        }
        for (const auto& entry : table->listfiles) {
            if (entry->FileName == "Thumbs.db" || entry->FileName == "thumbs.db") continue;
            GameLog::Debug("{0} state {1} needupdate {2}", entry->FileName, static_cast<int>(entry->state),
                           entry->needupdate);
            if (entry->needupdate) needed.push_back(entry);
        }
    }
    return needed;
}

void ResmgrNative::Download(const std::string& group, const std::string& path, ResInfo::DownloadCallback onFinish,
                            ProgressCallback onProgress) {
    GameLog::Debug("(ResmgrNative )  Add ResInfo  {0} Path {1} ", group, path);
    const auto entry = GetResInfo(group, path);
    // The name may come from a song table, and that from the server. A file that no table lists has no digest to
    // check a download against, so whatever answered would be taken.
    if (!entry || !IsSafeResourceName(path)) {
        ResInfo refused(group, path, "", 0);
        refused.state = ResState::ResState_Error;
        Log::Warning("(ver)Refused to download \"{}\"", refused.RelativePath());
        if (onFinish) onFinish(refused, "Refused to download " + refused.RelativePath());
        return;
    }
    // A download of its own would put the file in its place without its partners.
    if (renewing_ && renewing_->Includes(group, path)) {
        renewing_->downloads.push_back({path, std::move(onFinish), std::move(onProgress)});
        return;
    }
    const FileKey file{group, path};
    auto takenOver = std::make_shared<bool>(false);
    downloadsUnderWay_[file] = {{path, onFinish, onProgress}, takenOver};
    auto onDownloaded = [this, file, takenOver, onFinish](ResInfo& downloaded, const ResourceError& error) {
        if (*takenOver) return;
        if (const auto underWay = downloadsUnderWay_.find(file);
            underWay != downloadsUnderWay_.end() && underWay->second.takenOver == takenOver) {
            downloadsUnderWay_.erase(underWay);
        }
        if (onFinish) onFinish(downloaded, error);
    };
    entry->Download(std::move(onDownloaded), std::move(onProgress), true);
}

template <typename Result>
void ResmgrNative::WithCopy(const std::string& group, const std::string& path, const std::string& tag,
                            ProgressCallback onProgress, Reader<Result> read,
                            std::function<bool(const Result&)> readable, LoadCallback<Result> onLoad,
                            bool takeEarlier) {
    const auto none = [onLoad, tag] {
        if (onLoad) onLoad(Result{}, tag);
    };
    if (!CheckGroupExist(group)) return none();
    // The file is read once it is recorded as moved, or as left.
    if (const auto moving =
            std::ranges::find_if(moves_, [&](const Moves& moves) { return moves.Include(group, path); });
        moving != moves_.end()) {
        moving->reads.push_back(
            [=, this] { WithCopy(group, path, tag, onProgress, read, readable, onLoad, takeEarlier); });
        return;
    }
    if (auto left = takeEarlier ? LeftBetweenMoves(group, path) : std::vector<std::shared_ptr<ResInfo>>{};
        !left.empty()) {
        std::vector<ListedCopy> listed;
        for (const auto& member : left) listed.push_back(*member->Expected());
        auto onTaken = [=, this](bool) { WithCopy(group, path, tag, onProgress, read, readable, onLoad, false); };
        return TakeTogether(group, std::move(left), std::move(listed), onTaken);
    }
    ReadTheBuildsPairWhereCopiesWouldMix(group, path);
    // Until the run's first check of the server has answered, what a file without a copy here would be fetched as is
    // not known, and the server may have renewed it since the copies of the files read with it came: the read waits
    // for that check, so that all of them are read of one release.
    if (checking_ && !serverAnswered_ && MixesCopies(group, path)) {
        waitingForCheck_.push_back(
            [=, this] { WithCopy(group, path, tag, onProgress, read, readable, onLoad, takeEarlier); });
        return;
    }
    if (!CheckFileExist(group, path)) {
        auto onFinish = [this, group, path, read, onLoad, none](ResInfo& fetched, const ResourceError& error) {
            if (!error) return read(fetched, onLoad);
            if (CheckFileExist(group, path)) return read(*GetResInfo(group, path), onLoad);
            none();
        };
        return FetchRenewalFirst(group, path, onFinish, std::move(onProgress));
    }
    const auto entry = GetResInfo(group, path);
    if (!serverAnswered_ || !entry->HasNewerListedCopy()) {
        // A cached copy that has gone or cannot be read is fetched for this very load where no built-in copy stands in.
        // Offline, and for a built-in copy, what was read is handed on as it is.
        auto onCopy = [=, this](const Result& result, const std::string& resultTag) {
            // Still cached after the read: of the listed length, but it did not decode or parse.
            const bool cached = entry->state == ResState::ResState_UseDownloaded;
            if (readable(result) || !HasServer() || (!cached && CheckFileExist(group, path))) {
                if (onLoad) onLoad(result, resultTag);
                return;
            }
            if (cached) entry->FallBackFromCache();
            Log::Warning("(ver)The cached copy of {}/{} is damaged; it is fetched again", group, path);
            WithCopy(group, path, tag, onProgress, read, readable, onLoad);
        };
        return read(*entry, onCopy);
    }

    // A file read with this one that has no copy here comes from the server's newest release, and this copy is of an
    // older one: its renewal is fetched first, so that the two are read from one release. Should that fail, the copy
    // here serves.
    if (LacksAPartnerCopy(group, path)) {
        Log::Info("(ver){}/{} is renewed before it is read, as a file read with it has no copy here", group, path);
        auto onRenewed = [read, onLoad](ResInfo& renewed, const ResourceError&) { read(renewed, onLoad); };
        return FetchRenewalFirst(group, path, onRenewed, onProgress);
    }

    // The renewal is started only once the older copy has been read, so that it cannot take that copy's place while
    // this read is under way.
    auto onRead = [=, this](const Result& result, const std::string& resultTag) {
        if (readable(result)) {
            RenewInBackground(group, path);
            if (onLoad) onLoad(result, resultTag);
            return;
        }
        Log::Warning("(ver)The copy of {}/{} cannot be read; its renewal is fetched first", group, path);
        auto onRenewed = [read, onLoad, none](ResInfo& renewed, const ResourceError& error) {
            error ? none() : read(renewed, onLoad);
        };
        FetchRenewalFirst(group, path, onRenewed, onProgress);
    };
    read(*entry, onRead);
}

void ResmgrNative::ReadTheBuildsPairWhereCopiesWouldMix(const std::string& group, const std::string& path) {
    const auto members = WithPartners(group, path);
    if (members.size() < 2) return;
    // The newest listing under which a partner's cached copy was taken.
    std::optional<int> newestCopy;
    for (const auto& name : members) {
        const auto entry = GetResInfo(group, name);
        if (entry && entry->state == ResState::ResState_UseDownloaded && entry->cachedver) {
            newestCopy = std::max(newestCopy.value_or(*entry->cachedver), *entry->cachedver);
        }
    }
    const auto readFromTheBuild = [&](const ResInfo& entry) {
        if (entry.lineLostOverACopy) return true;
        // Its renewal was listed when a partner's copy was taken, alone: that copy is of the release of the renewal.
        if (entry.state == ResState::ResState_UseLocal) {
            return entry.HasNewerListedCopy() && entry.remotever && newestCopy && *entry.remotever <= *newestCopy;
        }
        if (entry.state != ResState::ResState_UseDownloaded || !entry.HasBuiltInCopy()) return false;
        // A renewal that lies in the copy's place, of its listed length, is no loss.
        std::error_code missing;
        const auto length = std::filesystem::file_size(CachePath(entry.RelativePath()), missing);
        const auto listed = entry.Expected();
        return missing || (!std::cmp_equal(length, entry.size) && !(listed && length == listed->size));
    };
    const bool mixes = std::ranges::any_of(members, [&](const std::string& name) {
        const auto entry = GetResInfo(group, name);
        return entry && readFromTheBuild(*entry);
    });
    if (!mixes) return;
    bool changed = false;
    for (const auto& name : members) {
        const auto entry = GetResInfo(group, name);
        if (entry && entry->state == ResState::ResState_UseDownloaded) {
            changed |= entry->GiveWayUntilFetchedAgain("is read with a file whose built-in copy is read");
        }
    }
    if (changed) verLocal->Save();
}

bool ResmgrNative::Renewal::Includes(const std::string& inGroup, const std::string& path) const {
    return inGroup == group && std::ranges::any_of(members, [&](const auto& member) { return member->name == path; });
}

bool ResmgrNative::LacksAPartnerCopy(const std::string& group, const std::string& path) const {
    return std::ranges::any_of(WithPartners(group, path), [&](const std::string& name) {
        if (name == path || !CheckResInfoExist(group, name)) return false;
        return LacksCopy(group, name);
    });
}

bool ResmgrNative::LacksCopy(const std::string& group, const std::string& name) const {
    const auto entry = GetResInfo(group, name);
    return entry->state == ResState::ResState_UseRemote ||
           (entry->state == ResState::ResState_UseDownloaded && !CheckFileExistCache(group, name));
}

bool ResmgrNative::MixesCopies(const std::string& group, const std::string& path) const {
    bool some = false, none = false;
    for (const auto& name : WithPartners(group, path)) {
        if (!GetResInfo(group, name)) continue;
        (LacksCopy(group, name) ? none : some) = true;
    }
    return some && none;
}

std::vector<std::string> ResmgrNative::WithPartners(const std::string& group, const std::string& path) const {
    std::vector<std::string> files = partnersOf ? partnersOf(group, path) : std::vector<std::string>{};
    files.push_back(path);
    std::ranges::sort(files);
    files.erase(std::ranges::unique(files).begin(), files.end());
    return files;
}

std::vector<std::shared_ptr<ResInfo>> ResmgrNative::RenewalsWith(const std::string& group,
                                                                 const std::string& path) const {
    std::vector<std::shared_ptr<ResInfo>> renewals, toFetch;
    for (const auto& name : WithPartners(group, path)) {
        const auto entry = GetResInfo(group, name);
        if (!entry || !IsSafeResourceName(name)) continue;
        if (entry->HasNewerListedCopy()) {
            renewals.push_back(entry);
        } else if (entry->state == ResState::ResState_UseRemote && entry->needupdate && entry->Expected()) {
            toFetch.push_back(entry);
        }
    }
    // A file that has no copy here, whether the one asked for or a partner, is fetched with the partners' renewals and
    // lands with them, so that whichever of them is read first, all come of one release.
    if (renewals.empty()) std::erase_if(toFetch, [&](const auto& entry) { return entry->name != path; });
    renewals.insert(renewals.end(), toFetch.begin(), toFetch.end());
    // The file asked for is fetched first.
    std::ranges::stable_partition(renewals, [&](const auto& entry) { return entry->name == path; });
    return renewals;
}

std::vector<std::shared_ptr<ResInfo>> ResmgrNative::LeftBetweenMoves(const std::string& group,
                                                                     const std::string& path) const {
    // The renewal under way takes them itself.
    if (renewing_ && renewing_->Includes(group, path)) return {};
    auto renewals = RenewalsWith(group, path);
    if (renewals.size() < 2) return {};
    const bool oneInPlace = std::ranges::any_of(renewals, [this](const auto& entry) { return RenewalInPlace(*entry); });
    // Where a partner's renewal lies nowhere whole, nothing can be taken, and the read need not wait for the tables'
    // save that a move waits for, which a slow disk may hold for long: the pair on the device is read as it is.
    const bool allWhole = std::ranges::all_of(renewals, [this](const auto& entry) {
        const auto listed = entry->Expected();
        std::error_code missing;
        const auto partial = std::filesystem::file_size(CachePath(entry->RelativePath() + ".temp"), missing);
        return RenewalInPlace(*entry) || (!missing && listed && partial == listed->size);
    });
    return oneInPlace && allWhole ? renewals : std::vector<std::shared_ptr<ResInfo>>{};
}

bool ResmgrNative::RenewalInPlace(const ResInfo& entry) const {
    // Only the lengths are compared here: the move takes the copies only once they are checked.
    const auto listed = entry.Expected();
    std::error_code missing;
    const auto length = std::filesystem::file_size(CachePath(entry.RelativePath()), missing);
    const bool recorded = entry.state == ResState::ResState_UseDownloaded && std::cmp_equal(length, entry.size);
    return !missing && !recorded && listed && length == listed->size;
}

bool ResmgrNative::RenewedWithPartners(const std::string& group, const std::string& path) const {
    return RenewalsWith(group, path).size() > 1;
}

void ResmgrNative::RenewInBackground(const std::string& group, const std::string& path) {
    if (!serverAnswered_ || RenewalsWith(group, path).empty()) return;
    const FileKey file{group, path};
    const bool underWay = renewing_ && renewing_->Includes(group, path);
    if (!underWay && std::ranges::find(renewals_, file) == renewals_.end()) renewals_.push_back(file);
    RenewNext();
}

void ResmgrNative::FetchRenewalFirst(const std::string& group, const std::string& path,
                                     ResInfo::DownloadCallback onFinish, ProgressCallback onProgress) {
    // Alone, the renewal would land in its place without its partners'; it is fetched with theirs, ahead of the others.
    if (RenewalsWith(group, path).size() < 2 || (renewing_ && renewing_->Includes(group, path))) {
        return Download(group, path, std::move(onFinish), std::move(onProgress));
    }
    const FileKey file{group, path};
    std::erase(renewals_, file);
    renewals_.push_front(file);
    waitingForRenewals_.push_back({group, {path, std::move(onFinish), std::move(onProgress)}});
    RenewNext();
}

void ResmgrNative::RenewNext() {
    while (!renewing_ && !renewals_.empty()) {
        const auto [group, path] = std::move(renewals_.front());
        renewals_.pop_front();
        std::vector<Renewal::Waiting> waiting;
        std::erase_if(waitingForRenewals_, [&](auto& download) {
            if (download.first != group || download.second.path != path) return false;
            waiting.push_back(std::move(download.second));
            return true;
        });
        Renewal renewal{group, RenewalsWith(group, path)};
        if (renewal.members.empty()) {
            // A check of the server listed the file's copy here since.
            for (auto& [name, onFinish, onProgress] : waiting) Download(group, name, onFinish, onProgress);
            continue;
        }
        for (const auto& member : renewal.members) renewal.listed.push_back(*member->Expected());
        renewal.downloads = std::move(waiting);
        renewing_ = std::move(renewal);
        FetchNextPartner();
    }
}

void ResmgrNative::FetchNextPartner() {
    Renewal& renewal = *renewing_;
    if (renewal.fetched == renewal.members.size()) {
        if (renewal.failed) return EndRenewal(false);
        return TakeTogether(renewal.group, renewal.members, renewal.listed, [this](bool taken) { EndRenewal(taken); });
    }
    // The others are fetched even after one has failed: they lie whole for the next attempt.
    const auto member = renewal.members[renewal.fetched];
    if (const auto underWay = downloadsUnderWay_.find({renewal.group, member->name});
        underWay != downloadsUnderWay_.end()) {
        *underWay->second.takenOver = true;
        renewal.downloads.push_back(std::move(underWay->second.waiting));
        downloadsUnderWay_.erase(underWay);
    }
    member->FetchWhole(renewal.listed[renewal.fetched], [this, member](const ResourceError& error) {
        if (error) {
            GameLog::Info("(ResmgrNative) The renewal of {0} is still to come, and so are its partners': {1}",
                          member->RelativePath(), *error);
            renewing_->failed = true;
            if (DownloadTaskHandler::IsNotTheListedFile(*error)) renewing_->unlisted = true;
        }
        ++renewing_->fetched;
        FetchNextPartner();
    });
}

void ResmgrNative::EndRenewal(bool taken) {
    const std::string group = renewing_->group;
    auto downloads = std::move(renewing_->downloads);
    std::vector<std::pair<std::shared_ptr<ResInfo>, ListedCopy>> listed;
    for (std::size_t i = 0; i < renewing_->members.size(); ++i) {
        listed.emplace_back(renewing_->members[i], renewing_->listed[i]);
    }
    const bool unlisted = !taken && renewing_->unlisted && HasServer();
    renewing_.reset();
    if (unlisted && !downloads.empty()) {
        // The server may have published a newer version since the renewal's listing: once it has been asked again,
        // the downloads that waited are fetched with the renewals under the newer listing.
        const auto relisted = [listed] {
            return std::ranges::any_of(listed,
                                       [](const auto& member) { return member.first->Expected() != member.second; });
        };
        AskServerAgain(
            [this, group, downloads = std::move(downloads), relisted] {
                for (const auto& download : downloads) {
                    if (relisted()) {
                        FetchRenewalFirst(group, download.path, download.onFinish, download.onProgress);
                    } else {
                        HandOnAfterRenewal(group, download, false);
                    }
                }
            },
            relisted);
        return RenewNext();
    }
    for (auto& download : downloads) HandOnAfterRenewal(group, std::move(download), taken);
    RenewNext();
}

void ResmgrNative::HandOnAfterRenewal(const std::string& group, Renewal::Waiting download, bool taken) {
    auto& [path, onFinish, onProgress] = download;
    const auto entry = GetResInfo(group, path);
    if (taken && !entry->HasNewerListedCopy()) {
        if (onFinish) onFinish(*entry, std::nullopt);
    } else if (!taken && (LacksCopy(group, path) || RenewalInPlace(*entry)) && RenewalsWith(group, path).size() > 1) {
        // Alone, a file without a copy here would come of the server's newest release, beside partners' copies of
        // an older one, and so would a renewal that lies in its place unrecorded, which the download would take: it is
        // given up with their renewals, for a later load to fetch with them.
        const std::string error = "The renewals read with " + entry->RelativePath() + " are still to come";
        if (onFinish) onFinish(*entry, error);
    } else {
        Download(group, path, onFinish, onProgress);
    }
}

void ResmgrNative::TakeTogether(const std::string& group, std::vector<std::shared_ptr<ResInfo>> members,
                                std::vector<ListedCopy> listed, std::function<void(bool)> onTaken) {
    std::vector<DownloadTaskHandler::Partner> partners;
    for (std::size_t i = 0; i < members.size(); ++i) {
        partners.push_back({CachePath(members[i]->RelativePath()), listed[i]});
    }
    const auto first = partners.front().target;
    const auto id = ++lastMoves_;
    Moves moves{id, group};
    for (const auto& member : members) moves.names.push_back(member->name);
    moves_.push_back(std::move(moves));
    auto onMoved = [=, this](bool inPlace) {
        const auto ended = std::ranges::find(moves_, id, &Moves::id);
        const Moves done = std::move(*ended);
        moves_.erase(ended);
        for (std::size_t i = 0; i < members.size() && inPlace; ++i) members[i]->TakeListedCopy(listed[i]);
        if (inPlace) {
            verLocal->Save();
        } else {
            GameLog::Info("(ResmgrNative) The renewals of {0} and its partners are still to come", first.string());
        }
        onTaken(inPlace);
        for (const auto& read : done.reads) read();
    };
    auto move = [partners = std::move(partners)]() mutable {
        return DownloadTaskHandler::MoveTogether(std::move(partners));
    };
    AddFrameTask(std::make_unique<FrameTaskMoves>(std::move(move), first, std::move(onMoved)));
}

bool ResmgrNative::Moves::Include(const std::string& inGroup, const std::string& path) const {
    return inGroup == group && std::ranges::find(names, path) != names.end();
}

void ResmgrNative::LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag,
                                      TextCallback onLoad, ProgressCallback onProgress, TextCheck readable) {
    auto read = [tag](ResInfo& entry, TextCallback onRead) { entry.BeginLoadTextAsset(tag, std::move(onRead)); };
    auto isReadable = [readable](const std::optional<std::string>& text) {
        return HasContent(text) && (!readable || readable(*text));
    };
    WithCopy<std::optional<std::string>>(group, path, tag, std::move(onProgress), read, isReadable, std::move(onLoad));
}

void ResmgrNative::LoadAssetByteAsync(const std::string& group, const std::string& path, const std::string& tag,
                                      BytesCallback onLoad, ProgressCallback onProgress) {
    auto read = [tag](ResInfo& entry, BytesCallback onRead) { entry.BeginLoadAssetByte(tag, std::move(onRead)); };
    WithCopy<std::optional<std::string>>(group, path, tag, std::move(onProgress), read,
                                         HasContent<std::optional<std::string>>, std::move(onLoad));
}

void ResmgrNative::LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                                        BundleCallback onLoad, ProgressCallback onProgress) {
    const std::string config = Const::RES_GROUP_CONFIG();
    const bool inConfig = CheckGroupExist(group) && !CheckFileExist(group, path) && CheckFileExist(config, path);
    auto read = [tag](ResInfo& entry, BundleCallback onRead) { entry.BeginLoadAssetBundle(tag, std::move(onRead)); };
    WithCopy<std::shared_ptr<AssetBundle>>(inConfig ? config : group, path, tag, std::move(onProgress), read,
                                           HasContent<std::shared_ptr<AssetBundle>>, std::move(onLoad));
}

void ResmgrNative::LoadAssetAudioAsync(const std::string& group, const std::string& path, const std::string& tag,
                                       AudioCallback onLoad, ProgressCallback onProgress) {
    auto read = [path](ResInfo& entry, AudioCallback onRead) { entry.BeginLoadAssetAudio(path, std::move(onRead)); };
    WithCopy<std::shared_ptr<AudioClip>>(group, path, tag, std::move(onProgress), read,
                                         HasContent<std::shared_ptr<AudioClip>>, std::move(onLoad));
}

void ResmgrNative::LoadAssetImageAsync(const std::string& group, const std::string& path, const std::string& tag,
                                       ImageCallback onLoad) {
    auto read = [path](ResInfo& entry, ImageCallback onRead) { entry.BeginLoadAssetImage(path, std::move(onRead)); };
    WithCopy<std::shared_ptr<Texture>>(group, path, tag, nullptr, read, HasContent<std::shared_ptr<Texture>>,
                                       std::move(onLoad));
}

std::optional<std::string> ResmgrNative::LoadFromCacheDirect(const std::string& path) const {
    return ReadFile(CachePath(path));
}

bool ResmgrNative::SaveToCache(const std::string& path, std::string_view bytes) const {
    return FileUtility::SafeWriteAllBytes(CachePath(path), bytes);
}

void ResmgrNative::LoadAssetBundleFromCache(const std::string& path, const std::string& tag, BundleCallback onLoad) {
    GameLog::Info("LoadAssetBundleFromCache: {0}", path);
    auto task = std::make_unique<FrameTaskAssetBundle>(CachePath(path), tag);
    task->onload = std::move(onLoad);
    AddFrameTask(std::move(task));
}

void ResmgrNative::LoadBytesFromCache(const std::string& path, const std::string& tag, BytesCallback onLoad) {
    GameLog::Info("LoadBytesFromCache: {0}", path);
    auto task = std::make_unique<FrameTaskBytes>(CachePath(path), tag);
    task->onload = std::move(onLoad);
    AddFrameTask(std::move(task));
}

}  // namespace hm
