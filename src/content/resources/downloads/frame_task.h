#pragma once

#include <filesystem>
#include <future>

#include "content/resources/resource_callbacks.h"

namespace hm {

enum class FrameState {
    Nothing,  ///< The next task may have this frame.
    Slow,     ///< This task has used the frame up.
    Finish,
};

/// A read straight from the cache folder, done in the download queue's frames.
class FrameTask {
public:
    FrameTask(std::filesystem::path file, std::string requesterTag)
        : path(std::move(file)), tag(std::move(requesterTag)) {}
    virtual ~FrameTask() = default;

    std::filesystem::path path;
    std::string tag;

    virtual FrameState Update() = 0;
};

/// Reads a file and unpacks it as a bundle on another thread.
class FrameTaskAssetBundle final : public FrameTask {
public:
    using FrameTask::FrameTask;

    BundleCallback onload;

    FrameState Update() override;

private:
    std::future<std::shared_ptr<AssetBundle>> request_;
};

/// Reads a file's bytes.
class FrameTaskBytes final : public FrameTask {
public:
    using FrameTask::FrameTask;

    BytesCallback onload;

    FrameState Update() override;
};

}  // namespace hm
