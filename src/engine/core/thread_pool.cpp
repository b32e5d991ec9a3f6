#include "engine/core/thread_pool.h"

namespace hm {

ThreadPool::ThreadPool(unsigned threads, std::shared_ptr<CloseWait> longestClose)
    : longestClose_(std::move(longestClose)) {
    // At least two, so that a job may wait for one that it submitted.
    for (unsigned i = 0; i < std::max(2u, threads); ++i) {
        workers_.emplace_back([state = state_] { Work(*state); });
    }
}

ThreadPool::~ThreadPool() {
    std::unique_lock lock(state_->mutex);
    state_->closing = true;
    state_->wake.notify_all();
    const auto finished = [this] { return state_->unfinished == 0; };
    if (!longestClose_) {
        state_->idle.wait(lock, finished);
    } else if (!state_->idle.wait_until(lock, longestClose_->Deadline(), finished)) {
        // The workers keep the state alive for as long as they run.
        state_->unfinished -= static_cast<int>(std::ssize(state_->jobs));
        state_->jobs.clear();
        lock.unlock();
        abandonment_->Abandon();
        for (auto& worker : workers_) worker.detach();
        return;
    }
    lock.unlock();
    for (auto& worker : workers_) worker.join();
}

bool ThreadPool::IsBusy() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->unfinished > 0;
}

void ThreadPool::Enqueue(std::function<void()> job) {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->jobs.push_back(std::move(job));
        ++state_->unfinished;
    }
    state_->wake.notify_one();
}

void ThreadPool::Work(State& state) {
    std::unique_lock lock(state.mutex);
    while (true) {
        // A running job may still submit another, so nobody leaves before all are done.
        state.wake.wait(lock, [&] { return !state.jobs.empty() || (state.closing && state.unfinished == 0); });
        if (state.jobs.empty()) return;
        auto job = std::move(state.jobs.front());
        state.jobs.pop_front();
        lock.unlock();
        std::exchange(job, nullptr)();
        lock.lock();
        if (--state.unfinished == 0) {
            state.idle.notify_all();
            if (state.closing) state.wake.notify_all();
        }
    }
}

}  // namespace hm
