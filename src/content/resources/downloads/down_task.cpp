/*
 * Sets up a download task and passes its progress and its finished answer on to the listeners.
 */
#include "content/resources/downloads/down_task.h"

#include "engine/format/strings.h"
#include "engine/net/file_transfer.h"
#include "framework/log/game_log.h"

namespace hm {

// The path `Songs/abc.mp3` gives the name `abc`. That name is built from the member `path`, which
// therefore has to stay declared before it.
DownTask::DownTask(std::string address, std::string relativePath, std::string requesterTag, bool intoCache,
                   RequestCallback loadCallback, ProgressCallback progressCallback)
    : path(std::move(relativePath)),
      tag(std::move(requesterTag)),
      url(std::move(address)),
      download(intoCache),
      mpName(path.ends_with(".mp3") ? Split(Replace(path, ".mp3", ""), '/').back() : path) {
    GameLog::Debug("task {0} path {1} tag {2}", url, path, tag);
    onload.Replace(std::move(loadCallback));
    onProgress.Replace(std::move(progressCallback));
}

bool DownTask::OnDevice() const {
    return cachedOnly || url.starts_with(fileScheme);
}

void DownTask::OnProgress(float fraction) {
    progress = fraction;
    onProgress(fraction, mpName);
}

void DownTask::OnLoad(const WebRequest& request) {
    // Set before the listeners run, so they already see a finished task.
    isDone = true;
    onload(request, path);
}

}  // namespace hm
