#include "content/resources/downloads/down_task_runner.h"

#include "content/resources/downloads/download_analytics.h"
#include "content/resources/resmgr_native.h"
#include "engine/net/web_request.h"

namespace hm {

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> toRun) : task(std::move(toRun)) {
    if (task->download && task->expected) deadline_ += static_cast<float>(task->expected->size) / slowestBytesPerSecond;
    WebRequest();
}

void DownTaskRunner::WebRequest() {
    const auto target = ResmgrNative::Instance().CachePath(task->path);
    if (task->download && DownloadTaskHandler::FinishFromPartial(target, task->expected)) {
        // The file came whole in an earlier attempt: the answer is read from where it now lies.
        DownloadAnalytics::Requested(*task);
        handler.reset();
        www = std::make_shared<hm::WebRequest>(FileUrl(target));
        www->Send();
        return;
    }
    www = std::make_shared<hm::WebRequest>(task->url);
    www->SetTimeout(deadline_);
    if (task->download) {
        if (task->expected) www->SetBodyLimit(task->expected->size);
        handler = std::make_shared<DownloadTaskHandler>(target, *www, task->expected);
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
    if (--attemptsLeft_ < 1) return true;
    WebRequest();
    return false;
}

void DownTaskRunner::Abort() {
    www->Abort();
    if (handler) handler->Clean();
    handler.reset();
}

bool DownTaskRunner::RestartAfterWrongResume() {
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
