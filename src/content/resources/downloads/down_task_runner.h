#pragma once

#include "content/resources/downloads/down_task.h"
#include "content/resources/downloads/download_task_handler.h"

namespace hm {

/// Runs one task of the download queue, and starts it again when the server stays silent. Whatever a server does, the
/// task ends within a bounded time, on the real clock, and a bounded size: a download's listed size, and the request's
/// own limit for a plain read of a server's file (a version file).
class DownTaskRunner {
public:
    static constexpr float watchSeconds = 5;
    static constexpr int attempts = 3;
    /// Every task has this long, and a download more for its size at the slowest pace worth waiting for.
    static constexpr float deadlineSeconds = 60;
    static constexpr float slowestBytesPerSecond = 16 * 1024;

    /// A download first takes what an earlier attempt or session left of its file, and asks only for what lacks.
    explicit DownTaskRunner(std::shared_ptr<DownTask> toRun);

    /// Null while what an earlier attempt left is being checked.
    std::shared_ptr<hm::WebRequest> www;
    std::shared_ptr<DownTask> task;
    /// Present while a download into the cache runs.
    std::shared_ptr<DownloadTaskHandler> handler;

    /// Polls the check of what an earlier attempt left, once a frame; true while it goes on. Its end starts the
    /// request.
    bool Checking();
    /// Starts a fresh request.
    void WebRequest();
    /// Watches for the first byte, given the real seconds since the last step, and asks again when none has come. The
    /// request itself gives up a stall after it and the deadline. True when the task is given up and aborted.
    bool Update(float realSeconds);
    /// Keeps the partial file, and leaves a check under way to end on its own.
    void Abort();
    /// Starts the file afresh, once, when the bytes that an earlier attempt left spoilt the whole. True if it did.
    bool RestartAfterWrongResume();
    void CleanTemp();

    static bool IsMedia(std::string_view url) { return url.ends_with(".mp3"); }
    static bool IsImage(std::string_view url) { return url.ends_with(".png") || url.ends_with(".jpg"); }

private:
    /// Reads the file from the place where it now lies.
    void ReadInPlace();
    /// Asks the server, or gives up when only the cache may be asked.
    void StartAfresh();
    void GiveUp(std::string_view error);

    DownloadTaskHandler::Checking earlier_;
    float secondsLeft_ = watchSeconds;
    int attemptsLeft_ = attempts;
    float deadline_ = deadlineSeconds;
    bool restarted_ = false;
};

}  // namespace hm
