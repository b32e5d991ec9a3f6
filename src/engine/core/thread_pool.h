#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace hm {

/// Tells the jobs of a pool that their owner has gone, and so must not see what they do next.
class Abandonment {
public:
    /// Takes a step, such as putting a file in its place, unless the owner has gone; true when it was taken. The owner
    /// goes only between steps.
    template <class Step>
    bool Unless(Step&& step) {
        const std::scoped_lock lock(mutex_);
        if (abandoned_) return false;
        step();
        return true;
    }

    bool Abandoned() {
        const std::scoped_lock lock(mutex_);
        return abandoned_;
    }

    /// Waits for a step under way.
    void Abandon() {
        const std::scoped_lock lock(mutex_);
        abandoned_ = true;
    }

private:
    std::mutex mutex_;
    bool abandoned_ = false;
};

/// How long the pools that close at one quit wait for their work, together: the first to close starts the wait, and
/// each after it has only what is left.
class CloseWait {
public:
    explicit CloseWait(std::chrono::milliseconds longest) : longest_(longest) {}

    std::chrono::steady_clock::time_point Deadline() {
        const std::scoped_lock lock(mutex_);
        if (!deadline_) deadline_ = std::chrono::steady_clock::now() + longest_;
        return *deadline_;
    }

private:
    std::mutex mutex_;
    std::chrono::milliseconds longest_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

/// Runs jobs on worker threads, first come first served. Jobs must not touch scenes, references or globals.
/// The destructor finishes the jobs that were submitted, unless the pool was given a longest wait for them: after that
/// it drops those that are yet to start, marks the work abandoned, and leaves those that run to end on their own.
class ThreadPool {
public:
    explicit ThreadPool(unsigned threads = std::thread::hardware_concurrency(),
                        std::shared_ptr<CloseWait> longestClose = nullptr);
    ThreadPool(unsigned threads, std::chrono::milliseconds longestClose)
        : ThreadPool(threads, std::make_shared<CloseWait>(longestClose)) {}
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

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
    /// What a job that may outlive the pool checks before each step that its owner must see.
    const std::shared_ptr<Abandonment>& Owner() const { return abandonment_; }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<std::function<void()>> jobs;
        int unfinished = 0;
        bool closing = false;
    };

    void Enqueue(std::function<void()> job);
    static void Work(State& state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::shared_ptr<Abandonment> abandonment_ = std::make_shared<Abandonment>();
    std::shared_ptr<CloseWait> longestClose_;
    std::vector<std::thread> workers_;
};

}  // namespace hm
