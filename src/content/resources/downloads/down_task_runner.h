#pragma once

#include "content/resources/downloads/down_task.h"
#include "content/resources/downloads/download_task_handler.h"

namespace hm {

/// Runs one task of the download queue, and starts it again when the server stays silent.
class DownTaskRunner {
public:
    static constexpr float watchSeconds = 5;
    static constexpr int attempts = 3;

    explicit DownTaskRunner(std::shared_ptr<DownTask> toRun);

    std::shared_ptr<hm::WebRequest> www;
    std::shared_ptr<DownTask> task;
    /// Present while a download into the cache runs.
    std::shared_ptr<DownloadTaskHandler> handler;

    /// Starts a fresh request.
    void WebRequest();
    /// Watches for the first byte; after it there is no time limit. True when the request is given up and aborted.
    bool Update(float deltaSeconds);
    /// Keeps the partial file.
    void Abort();
    void CleanTemp();

    static bool IsMedia(std::string_view url) { return url.ends_with(".mp3"); }
    static bool IsImage(std::string_view url) { return url.ends_with(".png") || url.ends_with(".jpg"); }

private:
    float secondsLeft_ = watchSeconds;
    int attemptsLeft_ = attempts;
};

}  // namespace hm
