#pragma once

#include <vector>

#include "content/resources/resource_callbacks.h"

namespace hm {

/// The callbacks that wait for one thing. A callback may change the list while it is being called.
template <typename Callback>
class Listeners {
public:
    /// Makes this the only listener; an empty callback leaves none.
    void Replace(Callback callback) {
        listeners_.clear();
        if (callback) listeners_.push_back(std::make_shared<const Callback>(std::move(callback)));
    }

    /// Puts a listener at the end, and nowhere else.
    void AddOnce(std::shared_ptr<const Callback> listener) {
        std::erase(listeners_, listener);
        listeners_.push_back(std::move(listener));
    }

    explicit operator bool() const { return !listeners_.empty(); }

    void operator()(const auto&... arguments) const {
        for (const auto& listener : std::vector(listeners_)) (*listener)(arguments...);
    }

private:
    std::vector<std::shared_ptr<const Callback>> listeners_;
};

/// One request in the download queue.
struct DownTask {
    DownTask(std::string address, std::string relativePath, std::string requesterTag, bool intoCache,
             RequestCallback loadCallback, ProgressCallback progressCallback);

    std::string path;
    std::string tag;
    std::string url;
    Listeners<RequestCallback> onload;
    Listeners<ProgressCallback> onProgress;
    /// The answer goes into the cache folder at `path`, not just to the requester.
    bool download = false;
    /// What a download must be to be taken. A download without it is refused.
    std::optional<ListedCopy> expected;
    /// No server is asked: only a copy that the cache already holds whole can be taken.
    bool cachedOnly = false;
    /// The checked download stays whole beside its place, until the files renewed with it are whole too.
    bool keepWhole = false;
    bool isDone = false;
    float progress = 0;
    /// A song's bare file name, or the path of any other file.
    std::string mpName;

    /// A read of a file on this device, or a look into the cache: it asks nothing of the network.
    bool OnDevice() const;
    void OnProgress(float fraction);
    /// Marks the task done and calls its listeners with the path in place of the tag.
    void OnLoad(const WebRequest& request);
    void AddLoadListener(std::shared_ptr<const RequestCallback> listener) { onload.AddOnce(std::move(listener)); }
    void AddProgressListener(std::shared_ptr<const ProgressCallback> listener) {
        onProgress.AddOnce(std::move(listener));
    }
};

}  // namespace hm
