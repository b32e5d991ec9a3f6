/*
 * Each task reads one file and hands the result to onload at most once, bundles being unpacked
 * across several Update calls.
 */
#include "content/resources/downloads/frame_task.h"

#include "engine/net/asset_bundle.h"
#include "engine/storage/files.h"
#include "framework/log/game_log.h"

namespace hm {

FrameState FrameTaskAssetBundle::Update() {
    if (!request_.valid()) {
        // The capture reads the file on the calling thread; only the unpacking runs on the other.
        request_ = std::async(std::launch::async,
                              [zip = ReadFile(path).value_or("")] { return AssetBundle::LoadFromMemory(zip); });
        return FrameState::Slow;
    }
    if (request_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return FrameState::Nothing;

    std::shared_ptr<AssetBundle> bundle;
    try {
        // Rethrows what the unpacking threw: after a runtime_error, onload still runs, with a null
        // bundle. This also empties request_, so another Update would start over.
        bundle = request_.get();
    } catch (const std::runtime_error& error) {
        GameLog::Error("assetBundle加载失败:{0} - {1}", tag, error.what());
    }
    // Moved out, so that a callback that throws is not called again.
    if (const auto callback = std::exchange(onload, nullptr)) callback(bundle, tag);
    return FrameState::Finish;
}

FrameState FrameTaskBytes::Update() {
    GameLog::Info("FrameTaskBytes Update: {0}", path.string());
    if (const auto callback = std::exchange(onload, nullptr)) callback(ReadFile(path), tag);
    return FrameState::Finish;
}

}  // namespace hm
