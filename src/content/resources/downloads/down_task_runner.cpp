#include "content/resources/downloads/down_task_runner.h"

#include "content/resources/downloads/download_analytics.h"
#include "content/resources/resmgr_native.h"
#include "engine/net/web_request.h"

namespace hm {

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> toRun) : task(std::move(toRun)) {
    WebRequest();
}

void DownTaskRunner::WebRequest() {
    www = std::make_shared<hm::WebRequest>(task->url);
    if (task->download) {
        handler = std::make_shared<DownloadTaskHandler>(ResmgrNative::Instance().CachePath(task->path), *www);
        handler->isExpected = [path = task->path](std::string_view bytes) {
            return ResmgrNative::Instance().AgreesWithServer(path, bytes);
        };
        www->SetDownloadHandler(handler);
        DownloadAnalytics::Requested(*task);
    }
    www->Send();
}

bool DownTaskRunner::Update(float deltaSeconds) {
    if (www->DownloadProgress() > 0 || www->DownloadedBytes() > 0) return false;
    secondsLeft_ -= deltaSeconds;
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

void DownTaskRunner::CleanTemp() {
    if (handler) handler->CleanTemp();
}

}  // namespace hm
