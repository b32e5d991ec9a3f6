#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace hm {

/// Runs jobs on worker threads, first come first served. Jobs must not touch scenes, references or globals.
/// The destructor finishes the jobs that were submitted.
class ThreadPool {
public:
    explicit ThreadPool(unsigned threads = std::thread::hardware_concurrency());
    ~ThreadPool();

    /// Any thread may submit. The future carries the job's result or its exception.
    template <class Job>
    auto Submit(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

    /// Whether a job is waiting or running.
    bool IsBusy() const;

private:
    void Enqueue(std::function<void()> job);
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    int unfinished_ = 0;
    bool closing_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace hm
