#include "engine/core/thread_pool.h"

namespace hm {

ThreadPool::ThreadPool(unsigned threads) {
    // At least two, so that a job may wait for one that it submitted.
    for (unsigned i = 0; i < std::max(2u, threads); ++i) workers_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
}

bool ThreadPool::IsBusy() const {
    const std::scoped_lock lock(mutex_);
    return unfinished_ > 0;
}

void ThreadPool::Enqueue(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
    }
    wake_.notify_one();
}

void ThreadPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // A running job may still submit another, so nobody leaves before all are done.
        wake_.wait(lock, [this] { return !jobs_.empty() || (closing_ && unfinished_ == 0); });
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        std::exchange(job, nullptr)();
        lock.lock();
        if (--unfinished_ == 0 && closing_) wake_.notify_all();
    }
}

}  // namespace hm
