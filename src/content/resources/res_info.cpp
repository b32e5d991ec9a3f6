#include "content/resources/res_info.h"

#include "content/resources/resmgr_native.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/net/asset_bundle.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "framework/log/game_log.h"
#include "framework/utility/file_utility.h"

namespace hm {
namespace {

constexpr int updateFlag = static_cast<int>(ResState::ResState_NeedUpdate);

/// A callback that makes an asset from the bytes of its request and hands it on, or none when that fails.
template <typename Asset, typename Make>
RequestCallback MakingAsset(const char* kind, Make make, LoadCallback<std::shared_ptr<Asset>> onLoad) {
    return [=](const WebRequest& request, const std::string& tag) {
        std::shared_ptr<Asset> asset;
        try {
            if (!request.Failed()) asset = make(request);
        } catch (const std::exception& error) {
            GameLog::Error("assetBundle加载失败:{0} - {1}", tag, error.what());
        }
        if (asset) {
            GameLog::Debug("(Res) Success create asset {0}, tag: {1}", kind, tag);
        } else {
            GameLog::Error("(Res) Failed create asset {0}, tag: {1}", kind, tag);
        }
        if (onLoad) onLoad(asset, tag);
    };
}

std::shared_ptr<AssetBundle> MakeBundle(const WebRequest& request) {
    return AssetBundle::LoadFromMemory(request.Data());
}

std::shared_ptr<AudioClip> MakeClip(const WebRequest& request) {
    if (!DownTaskRunner::IsMedia(request.Url())) return nullptr;
    return AudioClip::Stream(std::filesystem::path(request.Url()).stem(), std::string(request.Data()));
}

bool HasBuiltInCopy(const std::string& relativePath) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(FileUtility::GetStreamingAssetsFilePath(relativePath), ignored);
}

std::shared_ptr<Texture> MakeTexture(const WebRequest& request) {
    if (!DownTaskRunner::IsImage(request.Url())) return nullptr;
    auto texture = Texture::Decode(request.Data());
    if (!texture) throw std::runtime_error("not a picture");
    return texture;
}

}  // namespace

ResInfo::ResInfo(std::string groupName, std::string fileName, std::string digest, int sizeBytes)
    : PathList(SplitResourceName(fileName)),
      group(std::move(groupName)),
      name(std::move(fileName)),
      size(sizeBytes),
      hash(std::move(digest)) {
    FileName = PathList.back();
}

std::shared_ptr<ResInfo> ResInfo::FromStored(const std::string& groupName, const GroupTable::File& stored) {
    auto entry = std::make_shared<ResInfo>(groupName, stored.name, stored.hash, stored.size);
    entry->state = static_cast<ResState>(stored.storedState % updateFlag);
    entry->needupdate = stored.storedState >= updateFlag;
    entry->remotehash = stored.listedHash;
    entry->remotesize = stored.listedSize;
    entry->cachedver = stored.cachedVer;
    entry->remotever = stored.listedVer;
    return entry;
}

GroupTable::File ResInfo::ToStored() const {
    return {name,       hash,       size,      static_cast<int>(state) + (needupdate ? updateFlag : 0),
            remotehash, remotesize, cachedver, remotever};
}

std::optional<ListedCopy> ResInfo::Expected() const {
    // A size past any content file's would let an answer run for as long as it likes.
    const auto listed = [](const std::string& digest, int length) -> std::optional<ListedCopy> {
        if (length < 0 || length > maxListedSize) return std::nullopt;
        return ListedCopy{digest, static_cast<std::uint64_t>(length)};
    };
    if (!remotehash.empty()) return listed(remotehash, remotesize);
    // A flagged copy here is not the one that the server has, and without its listing nothing says what that is. An
    // older build kept no listings, so even a file that it knew only from the server may be named by an old digest.
    if (needupdate || hash.empty()) return std::nullopt;
    return listed(hash, size);
}

std::string ResInfo::ToString() const {
    return FormatTableLine(ToStored());
}

void ResInfo::Download(DownloadCallback onFinish, ProgressCallback onProgress, bool saveTables) {
    GameLog::Debug("(ResmgrNative)   Download {0}", name);
    const bool online = ResmgrNative::Instance().HasServer();
    const auto expected = Expected();
    needupdate = true;
    // Should this attempt fail, the flag keeps what the next one must be.
    if (expected) {
        remotehash = expected->hash;
        remotesize = static_cast<int>(expected->size);
    }
    if (!expected) {
        const auto refuse = [self = shared_from_this(), onFinish, online] {
            if (online) Log::Warning("(ver)Nothing lists the copy of {} to fetch", self->RelativePath());
            const ResourceError error =
                online ? "No listing vouches for a download of " + self->RelativePath() : ResmgrNative::noServerError;
            if (onFinish) onFinish(*self, error);
        };
        // A file flagged without its listing, such as one that an earlier build shipped and this one does not, takes
        // it from this run's first check: the one under way, or one asked for now. Once a check has answered, its
        // server does not list the file.
        auto& store = ResmgrNative::Instance();
        if (!online || store.HasServerAnswered()) return refuse();
        const auto self = shared_from_this();
        return store.AskServerAgain(
            [=] {
                if (self->Expected()) return self->Download(onFinish, onProgress, saveTables);
                refuse();
            },
            [self] { return self->Expected().has_value(); });
    }
    // Without a server, the download may still have come whole in an earlier session that ended before it was
    // recorded.
    auto checked = std::make_shared<ListedCopy>();
    auto onLoad = [self = shared_from_this(), onFinish, onProgress, saveTables, online, checked](
                      const WebRequest& request, const std::string&) {
        ResourceError error = self->TakeDownload(request, *checked);
        if (error && online && DownloadTaskHandler::IsNotTheListedFile(*error)) {
            // The files read with this one may have come of the older listing meanwhile: under the newer one, the file
            // is fetched with their renewals and lands with them, so that all of them stay of one release.
            const auto fetchAgain = [self, onFinish, onProgress] {
                ResmgrNative::Instance().FetchRenewalFirst(self->group, self->name, onFinish, onProgress);
            };
            // A check that ended while the file was on its way may list the copy that came: it is fetched under that
            // listing at once, as it is after a check that this answer asks for.
            if (self->Expected() != *checked) return fetchAgain();
            const auto listed = self->Expected();
            return ResmgrNative::Instance().AskServerAgain(
                [=] {
                    if (self->Expected() != listed) return fetchAgain();
                    if (onFinish) onFinish(*self, error);
                },
                [self, listed] { return self->Expected() != listed; });
        }
        if (error && !online) error = ResmgrNative::noServerError;
        if (!error && saveTables) ResmgrNative::Instance().verLocal->Save();
        if (onFinish) onFinish(*self, error);
    };
    *checked = RequestCopy(*expected, !online, onLoad, onProgress);
}

void ResInfo::FetchWhole(const ListedCopy& expected, std::function<void(const ResourceError&)> onFetched) {
    auto onLoad = [onFetched](const WebRequest& request, const std::string&) {
        onFetched(request.Failed() ? ResourceError(request.Error()) : std::nullopt);
    };
    RequestCopy(expected, false, onLoad, nullptr, true);
}

ListedCopy ResInfo::RequestCopy(const ListedCopy& expected, bool cachedOnly, RequestCallback onLoad,
                                ProgressCallback onProgress, bool keepWhole) {
    auto& store = ResmgrNative::Instance();
    // Not an address, so that it is never taken for a read of the cached copy, nor for a request of the server.
    DownTask& task =
        cachedOnly
            ? store.Load("cache:" + RelativePath(), RelativePath(), "", std::move(onLoad), std::move(onProgress), true)
            : store.LoadFromRemote(RelativePath(), "", std::move(onLoad), std::move(onProgress), true);
    // A request that joins one under way is checked against that one's listing, which its runner may hold already.
    if (!task.expected) task.expected = expected;
    task.cachedOnly = cachedOnly;
    task.keepWhole = keepWhole;
    return *task.expected;
}

void ResInfo::TakeCopyInPlace(std::function<void(bool)> onTaken) {
    auto checked = std::make_shared<ListedCopy>();
    auto onLoad = [self = shared_from_this(), onTaken, checked](const WebRequest& request, const std::string&) {
        const bool taken = !request.Failed() && !self->TakeDownload(request, *checked);
        if (taken) ResmgrNative::Instance().verLocal->Save();
        onTaken(taken);
    };
    *checked = RequestCopy(*Expected(), true, onLoad, nullptr);
}

ResourceError ResInfo::TakeDownload(const WebRequest& request, const ListedCopy& checked) {
    if (request.Failed()) return size == 0 ? DownloadTaskHandler::EmptyDownloadError(request.Url()) : request.Error();
    // The download threads have checked the whole file against this listing, so its digest is not taken again here,
    // on the frame's thread.
    TakeListedCopy(checked);
    return std::nullopt;
}

void ResInfo::TakeListedCopy(const ListedCopy& copy) {
    size = static_cast<int>(copy.size);
    hash = copy.hash;
    state = ResState::ResState_UseDownloaded;
    lineLostOverACopy = false;
    // A check of the server during the download may have listed a newer copy than the one that came, which was
    // checked against the listing of its day: it is a good copy, but the newer one is still to be fetched, and the
    // version of the listing that the copy was is no longer known.
    const bool listed = Expected() == copy;
    cachedver = listed ? remotever : std::nullopt;
    if (!listed) return;
    needupdate = false;
    remotehash.clear();
    remotesize = 0;
    remotever.reset();
}

bool ResInfo::DropCachedCopy(std::string_view why) {
    const bool builtIn = HasBuiltInCopy();
    Log::Warning("(Res)The cached copy of {} {}; {} until it is fetched again", RelativePath(), why,
                 builtIn ? "the built-in one serves" : "there is none");
    needupdate = true;
    state = builtIn ? ResState::ResState_UseLocal : ResState::ResState_UseRemote;
    cachedver.reset();
    FileUtility::SafeDeleteFile(ResmgrNative::Instance().CachePath(RelativePath()));
    return builtIn;
}

bool ResInfo::GiveWayToBuiltIn(std::string_view why) {
    return HasBuiltInCopy() && DropCachedCopy(why);
}

void ResInfo::DeleteCachedCopies() const {
    const auto copy = ResmgrNative::Instance().CachePath(RelativePath());
    FileUtility::SafeDeleteFile(copy);
    FileUtility::SafeDeleteFile(copy.string() + ".temp");
}

void ResInfo::KeepTheCachedCopysListing() {
    // The copy had passed its check, so it is the one that the server listed.
    if (!remotehash.empty()) return;
    remotehash = hash;
    remotesize = size;
    remotever = cachedver;
}

bool ResInfo::FallBackFromCache() {
    KeepTheCachedCopysListing();
    const bool builtIn = DropCachedCopy("cannot be read");
    ResmgrNative::Instance().verLocal->Save();
    return builtIn;
}

bool ResInfo::HasBuiltInCopy() const {
    return hm::HasBuiltInCopy(RelativePath());
}

bool ResInfo::GiveWayUntilFetchedAgain(std::string_view why) {
    if (!HasBuiltInCopy()) return false;
    KeepTheCachedCopysListing();
    return DropCachedCopy(why);
}

void ResInfo::BeginLoad(const std::string& tag, std::string_view logPrefix, RequestCallback onLoad) {
    const bool builtIn = static_cast<int>(state) & static_cast<int>(ResState::ResState_UseLocal);
    const bool cached = static_cast<int>(state) & static_cast<int>(ResState::ResState_UseDownloaded);
    if (!builtIn && !cached) throw std::runtime_error("这个资源不能加载");
    if (!logPrefix.empty()) {
        GameLog::Debug("{0} Load Asset {1} From Use {2}", logPrefix, name, builtIn ? "Local " : "Downloaded");
    }
    auto& store = ResmgrNative::Instance();
    const std::string path = RelativePath();
    if (builtIn) {
        store.LoadFromStreamingAssets(path, tag.empty() ? path : tag, std::move(onLoad));
        return;
    }
    auto onCached = [self = shared_from_this(), tag, logPrefix = std::string(logPrefix), onLoad](
                        const WebRequest& request, const std::string& resultTag) {
        const std::size_t length = request.Data().size();
        if (!request.Failed() && std::cmp_equal(length, self->size)) return onLoad(request, resultTag);
        const auto fallBack = [=, url = request.Url()] {
            if (self->FallBackFromCache()) return self->BeginLoad(tag, logPrefix, onLoad);
            // Without a built-in copy nothing can stand in, and what was read must not pass for the file.
            WebRequest damaged(url);
            damaged.Abort("The cached copy of " + self->RelativePath() + " is damaged");
            onLoad(damaged, resultTag);
        };
        // A download that came whole in an earlier session, which ended before the tables recorded it, lies in the
        // copy's place: checked against the listing, it is taken.
        const auto expected = self->Expected();
        if (!request.Failed() && self->needupdate && expected && length == expected->size) {
            // Taken alone, a renewal would be read with the older copies of the files read with it: it waits, left in
            // its place, for their renewals to come and take it with them, and is not read until then.
            if (ResmgrNative::Instance().RenewedWithPartners(self->group, self->name)) {
                WebRequest waiting(request.Url());
                waiting.Abort("The renewal of " + self->RelativePath() + " waits for its partners'");
                return onLoad(waiting, resultTag);
            }
            return self->TakeCopyInPlace([=](bool taken) {
                if (taken) return self->BeginLoad(tag, logPrefix, onLoad);
                fallBack();
            });
        }
        if (!request.Failed()) return fallBack();
        if (self->FallBackFromCache()) return self->BeginLoad(tag, logPrefix, onLoad);
        onLoad(request, resultTag);
    };
    store.LoadFromStreamingAssetsCache(path, tag.empty() ? path : tag, onCached);
}

void ResInfo::BeginLoadTextAsset(const std::string& tag, TextCallback onLoad) {
    BeginLoad(tag, "", [onLoad](const WebRequest& request, const std::string& resultTag) {
        if (onLoad) onLoad(request.Text(), resultTag);
    });
}

void ResInfo::BeginLoadAssetByte(const std::string& tag, BytesCallback onLoad) {
    BeginLoad(tag, "(ResmgrNative)", [onLoad](const WebRequest& request, const std::string& resultTag) {
        if (request.Data().empty()) GameLog::Error("(Res) Failed create asset bundle from memory, tag: {0}", resultTag);
        if (onLoad) onLoad(std::string(request.Data()), resultTag);
    });
}

void ResInfo::BeginLoadAssetBundle(const std::string& tag, BundleCallback onLoad) {
    BeginLoad(tag, "(ResmgrNative)", MakingAsset("bundle from memory", MakeBundle, std::move(onLoad)));
}

void ResInfo::BeginLoadAssetAudio(const std::string& tag, AudioCallback onLoad) {
    // Clips are kept for the whole run, and songs are too large to hold all at once, so a song's clip reads its file
    // only while it plays, whether the file was installed or downloaded. The copy is chosen once the read has ended,
    // as a cached copy that cannot be read gives way to the built-in one.
    auto make = [self = shared_from_this()](const WebRequest& request) {
        const bool builtIn = self->state == ResState::ResState_UseLocal;
        if (!self->name.ends_with(".mp3") || (!builtIn && self->state != ResState::ResState_UseDownloaded)) {
            return MakeClip(request);
        }
        const std::string path = self->RelativePath();
        return AudioClip::StreamFile(builtIn ? std::filesystem::path(FileUtility::GetStreamingAssetsFilePath(path))
                                             : ResmgrNative::Instance().CachePath(path));
    };
    BeginLoad(tag, "(Res)", MakingAsset<AudioClip>("Audio", make, std::move(onLoad)));
}

void ResInfo::BeginLoadAssetImage(const std::string& tag, ImageCallback onLoad) {
    BeginLoad(tag, "(ResmgrNative)", MakingAsset("Image", MakeTexture, std::move(onLoad)));
}

}  // namespace hm
