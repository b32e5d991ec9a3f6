#include "content/resources/downloads/download_queue.h"

#include "content/resources/download_signals.h"
#include "content/resources/downloads/download_analytics.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "framework/boards/window_manager.h"
#include "framework/log/game_log.h"

namespace hm {
namespace {

constexpr int rangeNotSatisfiableStatus = 416;

bool IsPlayBoardShown() {
    const auto boards = WindowManager::Instance();
    return boards && boards->currentBoard == WndName::gameplay;
}

bool OverTheNetwork(const std::shared_ptr<DownTaskRunner>& runner) {
    return !runner->task->OnDevice();
}

}  // namespace

DownTask& DownloadQueue::Load(const std::string& url, const std::string& path, const std::string& tag,
                              RequestCallback onLoad, ProgressCallback onProgress, bool download) {
    auto& task = tasksByUrl_[url];
    if (task) {
        task->onload.Replace(std::move(onLoad));
        task->onProgress.Replace(std::move(onProgress));
        return *task;
    }
    task = std::make_shared<DownTask>(url, path, tag, download, std::move(onLoad), std::move(onProgress));
    waiting_.push_back(task);
    ++taskState.taskcount;
    return *task;
}

void DownloadQueue::AddFrameTask(std::unique_ptr<FrameTask> frameTask) {
    frameTasks_.push_back(std::move(frameTask));
    ++taskState.taskcount;
}

void DownloadQueue::WaitForTaskFinish(std::function<void()> onFinish) {
    if (onFinish) onTaskFinish_.push_back(std::move(onFinish));
}

float DownloadQueue::GetProgress(const std::string& url) const {
    const auto found = tasksByUrl_.find(url);
    return found == tasksByUrl_.end() ? 0 : found->second->progress;
}

void DownloadQueue::ClearTask() {
    for (const auto& task : std::exchange(waiting_, {})) tasksByUrl_.erase(task->url);
    std::erase_if(runners_, [this](const auto& runner) {
        if (!runner->task->download) return false;
        runner->Abort();
        tasksByUrl_.erase(runner->task->url);
        return true;
    });
}

void DownloadQueue::Update() {
    if (IsPlayBoardShown()) return;
    taskFinished = false;
    StartWaiting();
    PollRunners();
    StepFrameTasks();
    if (!waiting_.empty() || !runners_.empty() || IsWriting()) return;
    taskFinished = true;
    for (const auto& onFinish : std::exchange(onTaskFinish_, {})) onFinish();
}

void DownloadQueue::StartWaiting() {
    auto overTheNetwork = std::ranges::count_if(runners_, OverTheNetwork);
    for (auto task = waiting_.begin(); task != waiting_.end();) {
        const bool onDevice = (*task)->OnDevice();
        if (!onDevice && overTheNetwork >= taskMaxCount) {
            ++task;
            continue;
        }
        overTheNetwork += !onDevice;
        Start(std::move(*task));
        task = waiting_.erase(task);
    }
}

void DownloadQueue::Start(std::shared_ptr<DownTask> task) {
    // The reads on this device run ahead of the network's requests, so that they are polled and handed over first.
    const auto place = task->OnDevice() ? std::ranges::find_if(runners_, OverTheNetwork) : runners_.end();
    runners_.insert(place, std::make_shared<DownTaskRunner>(std::move(task)));
}

void DownloadQueue::PollRunners() {
    // Over a copy, as runners leave the list on the way and callbacks may clear it.
    for (const auto& runner : std::vector(runners_)) {
        if (std::ranges::count(runners_, runner) == 0) continue;
        if (runner->Checking()) {
            GivenUpForTheGame(*runner);
            continue;
        }
        if (runner->www->IsDone()) return HandOverFinished(*runner);
        Watch(*runner);
    }
}

void DownloadQueue::HandOverFinished(DownTaskRunner& runner) {
    const WebRequest& request = *runner.www;
    // A look into the cache asks nothing of the network.
    const bool counted = !runner.task->cachedOnly;
    if (!request.Failed()) {
        HandOver(runner, request.DownloadProgress());
        if (counted) DownloadAnalytics::Succeeded(*runner.task);
        return;
    }
    GameLog::Debug("Download {0} Error {1}", request.Url(), request.Error());
    if (counted) DownloadAnalytics::Failed(*runner.task, request.Error());
    // A partial file left by a server that sent wrong bytes must not cost the good server's answer.
    if (runner.RestartAfterWrongResume()) return;
    // The partial file is as long as the server's file or longer, so the next attempt must start afresh.
    if (request.ResponseCode() == rangeNotSatisfiableStatus) runner.CleanTemp();
    runner.Abort();
    HandOver(runner, 0);
}

bool DownloadQueue::GivenUpForTheGame(DownTaskRunner& runner) {
    const auto& isEnteringGame = DownloadSignals::Instance().isEnteringGame;
    if (!runner.task->onProgress || !isEnteringGame || !isEnteringGame()) return false;
    runner.Abort();
    HandOver(runner, runner.www->DownloadProgress());
    return true;
}

void DownloadQueue::Watch(DownTaskRunner& runner) {
    DownTask& task = *runner.task;
    if (task.onProgress) {
        task.OnProgress(runner.www->DownloadProgress());
        if (GivenUpForTheGame(runner)) return;
    }
    // Real time: a pause or an advertisement stops the game's clock, and a slow frame rate stretches it.
    if (runner.Update(Time::UnscaledDelta())) {
        if (task.download) GameLog::Debug("Download {0} given up", task.url);
        HandOver(runner, runner.www->DownloadProgress());
    }
}

void DownloadQueue::HandOver(DownTaskRunner& runner, float progress) {
    // The request is forgotten first: a callback may ask for the same address again, or throw.
    if (std::erase_if(runners_, [&](const auto& running) { return running.get() == &runner; }) == 0) return;
    DownTask& task = *runner.task;
    tasksByUrl_.erase(task.url);
    ++taskState.downloadcount;
    if (task.onProgress) task.OnProgress(progress);
    task.onload(*runner.www, task.tag);
}

void DownloadQueue::StepFrameTasks() {
    for (auto task = frameTasks_.begin(); task != frameTasks_.end(); ++task) {
        const FrameState state = (*task)->Update();
        if (state == FrameState::Nothing) continue;
        if (state == FrameState::Finish) {
            frameTasks_.erase(task);
            ++taskState.downloadcount;
        }
        return;
    }
}

}  // namespace hm
