#include "content/resources/res_info.h"

#include "content/resources/resmgr_native.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/net/asset_bundle.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/storage/digest.h"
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
    return entry;
}

GroupTable::File ResInfo::ToStored() const {
    return {name, hash, size, static_cast<int>(state) + (needupdate ? updateFlag : 0)};
}

std::string ResInfo::ToString() const {
    return FormatTableLine(ToStored());
}

void ResInfo::Download(DownloadCallback onFinish, ProgressCallback onProgress, bool saveTables) {
    GameLog::Debug("(ResmgrNative)   Download {0}", name);
    auto& store = ResmgrNative::Instance();
    needupdate = true;
    if (!store.HasServer()) {
        if (onFinish) onFinish(*this, ResmgrNative::noServerError);
        return;
    }
    auto onLoad = [self = shared_from_this(), onFinish, saveTables](const WebRequest& request, const std::string&) {
        const ResourceError error = self->TakeDownload(request);
        if (!error && saveTables) ResmgrNative::Instance().verLocal->Save();
        if (onFinish) onFinish(*self, error);
    };
    store.LoadFromRemote(RelativePath(), "", onLoad, std::move(onProgress), true);
}

ResourceError ResInfo::TakeDownload(const WebRequest& request) {
    if (request.Failed()) return size == 0 ? DownloadTaskHandler::EmptyDownloadError(request.Url()) : request.Error();
    size = static_cast<int>(request.Data().size());
    hash = Sha1Base64(request.Data());
    state = ResState::ResState_UseDownloaded;
    needupdate = false;
    return std::nullopt;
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
    } else {
        store.LoadFromStreamingAssetsCache(path, tag.empty() ? path : tag, std::move(onLoad));
    }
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
    std::function<AudioClipPtr(const WebRequest&)> make = MakeClip;
    // Clips are kept for the whole run, and songs are too large to hold all at once, so a song's clip reads its file
    // only while it plays, whether the file was installed or downloaded.
    const bool builtIn = state == ResState::ResState_UseLocal, cached = state == ResState::ResState_UseDownloaded;
    if ((builtIn || cached) && name.ends_with(".mp3")) {
        const std::string path = RelativePath();
        std::filesystem::path file = ResmgrNative::Instance().CachePath(path);
        if (builtIn) file = FileUtility::GetStreamingAssetsFilePath(path);
        make = [file = std::move(file)](const WebRequest&) { return AudioClip::StreamFile(file); };
    }
    BeginLoad(tag, "(Res)", MakingAsset("Audio", make, std::move(onLoad)));
}

void ResInfo::BeginLoadAssetImage(const std::string& tag, ImageCallback onLoad) {
    BeginLoad(tag, "(ResmgrNative)", MakingAsset("Image", MakeTexture, std::move(onLoad)));
}

}  // namespace hm
