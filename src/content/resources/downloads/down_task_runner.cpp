/*
 * Drives one task from a look at what the disk already holds to a request that runs, ends or is
 * given up. The constructor either begins the check of an earlier copy, which Checking then polls,
 * or starts afresh at once. While a request waits for its first byte, Update counts the time and
 * repeats it. The request is null during the check, so Update may be called only once Checking has
 * returned false.
 */
#include "content/resources/downloads/down_task_runner.h"

#include "content/resources/downloads/download_analytics.h"
#include "content/resources/resmgr_native.h"
#include "engine/net/web_request.h"

namespace hm {

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> toRun) : task(std::move(toRun)) {
    if (task->download && task->expected) {
        // A file of 1 MiB adds 64 seconds, which makes a deadline of 124.
        deadline_ += static_cast<float>(task->expected->size) / slowestBytesPerSecond;
        const auto target = ResmgrNative::Instance().CachePath(task->path);
        if (auto checking = DownloadTaskHandler::TakeEarlierCopy(target, *task->expected, task->keepWhole)) {
            earlier_ = std::move(*checking);
            return;
        }
    }
    StartAfresh();
}

void DownTaskRunner::StartAfresh() {
    if (task->cachedOnly) {
        GiveUp("The cache holds no whole copy of " + task->path);
    } else {
        WebRequest();
    }
}

bool DownTaskRunner::Checking() {
    if (!earlier_.valid()) return false;
    const auto taken = DownloadTaskHandler::Settled(earlier_, ResmgrNative::Instance().CachePath(task->path));
    if (!taken) return true;
    earlier_ = {};
    if (*taken) {
        ReadInPlace();
    } else {
        StartAfresh();
    }
    return false;
}

void DownTaskRunner::ReadInPlace() {
    // A file that is already here still counts as requested, unless the task was only a look into
    // the cache.
    if (!task->cachedOnly) DownloadAnalytics::Requested(*task);
    handler.reset();
    // A file kept whole may lie beside its place still, or in it, where a session that ended between the moves of the
    // files renewed with it left it.
    auto file = ResmgrNative::Instance().CachePath(task->path);
    std::error_code missing;
    if (task->keepWhole && std::filesystem::is_regular_file(file.string() + ".temp", missing)) file += ".temp";
    www = std::make_shared<hm::WebRequest>(FileUrl(file));
    www->Send();
}

void DownTaskRunner::GiveUp(std::string_view error) {
    // This request is never sent; it exists so that the owner finds an ended one in `www` instead
    // of null.
    www = std::make_shared<hm::WebRequest>(task->url);
    www->Abort(error);
}

void DownTaskRunner::WebRequest() {
    const auto target = ResmgrNative::Instance().CachePath(task->path);
    www = std::make_shared<hm::WebRequest>(task->url);
    www->SetTimeout(deadline_);
    if (task->download) {
        if (task->expected) www->SetBodyLimit(task->expected->size);
        handler = std::make_shared<DownloadTaskHandler>(target, *www, task->expected, task->keepWhole);
        www->SetDownloadHandler(handler);
        DownloadAnalytics::Requested(*task);
    }
    www->Send();
}

bool DownTaskRunner::Update(float realSeconds) {
    // Once bytes have come, the request's own limits end a stall or an endless answer.
    if (www->DownloadProgress() > 0 || www->DownloadedBytes() > 0) return false;
    secondsLeft_ -= realSeconds;
    if (secondsLeft_ >= 0) return false;

    secondsLeft_ = watchSeconds;
    Abort();
    // A silent server is asked three times, 5 seconds each, and given up after about 15.
    if (--attemptsLeft_ < 1) return true;
    WebRequest();
    return false;
}

void DownTaskRunner::Abort() {
    earlier_ = {};
    if (!www) return GiveUp("");
    www->Abort();
    if (handler) handler->Clean();
    handler.reset();
}

bool DownTaskRunner::RestartAfterWrongResume() {
    // Only one restart is allowed, so a file that keeps coming out wrong cannot loop.
    if (restarted_ || !handler || !handler->ResumedWrongly()) return false;
    restarted_ = true;
    handler.reset();
    WebRequest();
    return true;
}

void DownTaskRunner::CleanTemp() {
    if (handler) handler->CleanTemp();
}

}  // namespace hm
