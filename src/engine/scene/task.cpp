/*
 * Ties co_await to the routine that runs the task. A timed wait records the suspended task and
 * gives control back to Routine::Resume, while awaiting another task runs that one at once within
 * the same routine.
 */
#include "engine/scene/task.h"

#include "engine/scene/scheduler.h"

namespace hm {
namespace {

std::suspend_always Wait(Task::promise_type& promise, Routine::Clock clock, double seconds) {
    promise.routine->Wait(Task::Handle::from_promise(promise), clock, seconds);
    return {};
}

}  // namespace

std::suspend_always Task::promise_type::await_transform(NextFrame) {
    // Zero seconds are over at once, so the routine's frame check alone sets the length of this
    // wait.
    return Wait(*this, Routine::Clock::Real, 0);
}

std::suspend_always Task::promise_type::await_transform(WaitEndOfFrame) {
    return Wait(*this, Routine::Clock::EndOfFrame, 0);
}

std::suspend_always Task::promise_type::await_transform(WaitSeconds wait) {
    return Wait(*this, Routine::Clock::Game, wait.seconds);
}

std::suspend_always Task::promise_type::await_transform(WaitRealSeconds wait) {
    return Wait(*this, Routine::Clock::Real, wait.seconds);
}

Task::Handle Task::promise_type::Call::await_suspend(Handle caller) const noexcept {
    // Sharing the routine lets a wait deep inside nested tasks suspend the whole chain, and the
    // next resume goes straight to the innermost one.
    callee.promise().routine = caller.promise().routine;
    callee.promise().caller = caller;
    return callee;
}

void Task::promise_type::Call::await_resume() const {
    // The awaiting task may catch the error here; otherwise it travels on towards the root.
    if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

bool Coroutine::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->HasEnded();
}

void Coroutine::Stop() const {
    if (const auto routine = routine_.lock()) routine->Stop();
}

}  // namespace hm
