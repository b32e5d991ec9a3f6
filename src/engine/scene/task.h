#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace hm {

// What a `Task` can `co_await`, besides another `Task`. To wait for a condition: `while (!done) co_await NextFrame{};`
struct NextFrame {};
struct WaitEndOfFrame {};
struct WaitSeconds {
    double seconds;  ///< Game time. The wait always lasts into a later frame.
};
struct WaitRealSeconds {
    double seconds;
};

class Routine;

/// The return type of multi-frame work. It does nothing until `Component::StartCoroutine` or another task runs it.
///
/// A task outlives the call that made it, so it takes its parameters by value and is never a capturing lambda.
/// g++ 12 destroys lambdas and braced aggregates twice when they are written inside a `co_await`: name them first.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the awaiting task, if there is one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
        };
        /// Runs an awaited task as part of the same routine.
        struct Call : std::suspend_always {
            Handle callee;
            Handle await_suspend(Handle caller) const noexcept;
            void await_resume() const;
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitEndOfFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitRealSeconds wait);
        Call await_transform(Task&& task) { return {{}, task.handle_}; }

        Routine* routine = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Routine;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// The handle of a started task. Dropping it lets the task run on.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<Routine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when the task has ended. A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Routine> routine_;
};

}  // namespace hm
