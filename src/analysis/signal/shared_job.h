#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace hm {

/// Runs a function on some other thread, some time later. An empty one stands for "no other threads".
using Executor = std::function<void(std::function<void()>)>;

/// Work that is offered to another thread, and done by the owner if it needs the result before that thread has
/// begun. A busy pool therefore never holds the owner up.
class SharedJob {
public:
    SharedJob(const Executor& executor, std::function<void()> work) : state_(std::make_shared<State>()) {
        state_->work = std::move(work);
        if (executor) executor([state = state_] { state->Run(); });
    }
    SharedJob(const SharedJob&) = delete;
    SharedJob& operator=(const SharedJob&) = delete;
    /// Returns once the work is done; all that it wrote is then visible.
    ~SharedJob() { state_->Run(); }

private:
    struct State {
        std::once_flag once;
        std::function<void()> work;

        void Run() { std::call_once(once, work); }
    };

    std::shared_ptr<State> state_;
};

}  // namespace hm
