#pragma once

#include <deque>
#include <list>
#include <map>

#include "content/resources/downloads/down_task_runner.h"
#include "content/resources/downloads/frame_task.h"

namespace hm {

/// How many requests and frame tasks have been added, and how many of them have ended in any way.
struct TaskState {
    int taskcount = 0;
    int downloadcount = 0;

    float per() const { return taskcount == 0 ? 0 : static_cast<float>(downloadcount) / static_cast<float>(taskcount); }
    std::string ToString() const { return std::to_string(downloadcount) + "/" + std::to_string(taskcount); }
    void Clear(int waiting, int running) { *this = {waiting + running, running}; }
};

/// Runs requests over the network a few at a time, and starts the reads of copies on this device at once: those end
/// within a frame or so and must never wait for the network. Hands over at most one finished request a frame, a read
/// on this device before any other.
class DownloadQueue {
public:
    /// How many requests over the network may run at once.
    int taskMaxCount = 0;
    /// Nothing was waiting or running after the last step.
    bool taskFinished = true;
    TaskState taskState;

    /// A request for an address that already waits or runs takes its place: the earlier requester is never called.
    /// Returns the waiting or running task.
    DownTask& Load(const std::string& url, const std::string& path, const std::string& tag, RequestCallback onLoad,
                   ProgressCallback onProgress, bool download);
    /// Calls back once, at the end of the first step after which nothing waits, runs or is being written.
    void WaitForTaskFinish(std::function<void()> onFinish);
    /// 0 for an address that neither waits nor runs.
    float GetProgress(const std::string& url) const;
    /// Drops the waiting requests and aborts the running downloads, without any callback.
    void ClearTask();

    /// One step a frame. The queue stands still while the play board is shown.
    void Update();

protected:
    virtual ~DownloadQueue() = default;
    void AddFrameTask(std::unique_ptr<FrameTask> frameTask);
    /// What the requests brought is still being written to the disk.
    virtual bool IsWriting() const { return false; }

private:
    void StartWaiting();
    void Start(std::shared_ptr<DownTask> task);
    void PollRunners();
    void HandOverFinished(DownTaskRunner& runner);
    void Watch(DownTaskRunner& runner);
    /// Entering a run gives up the downloads that report their progress. True if this one was.
    bool GivenUpForTheGame(DownTaskRunner& runner);
    void HandOver(DownTaskRunner& runner, float progress);
    void StepFrameTasks();

    std::deque<std::shared_ptr<DownTask>> waiting_;
    std::vector<std::shared_ptr<DownTaskRunner>> runners_;
    std::map<std::string, std::shared_ptr<DownTask>> tasksByUrl_;
    std::list<std::unique_ptr<FrameTask>> frameTasks_;
    std::vector<std::function<void()>> onTaskFinish_;
};

}  // namespace hm
