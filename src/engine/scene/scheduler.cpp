/*
 * Resumes waiting coroutines and makes delayed calls at fixed points of the frame. Due routines
 * run in the Coroutines phase, followed by the delayed calls, and routines that wait for the end
 * of the frame run in the EndOfFrame phase. Each suspension stores the waiting handle and its due
 * time in the Routine, where IsDue and Resume read them. Whatever ends during a walk is only
 * marked, and erased after it.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace hm {
namespace {

// Sums of frame times fall a hair short of round numbers; a wait must not last a frame longer for that.
constexpr double toleranceSeconds = 1e-6;

}  // namespace

Routine::Routine(Task task, const char* ownerType)
    : task_(std::move(task)), waiter_(task_->handle_), ownerType_(ownerType) {
    // Waits reach this object through a raw pointer in the promise, so a Routine must keep its
    // address.
    waiter_.promise().routine = this;
}

void Routine::Resume() {
    running_ = true;
    waiter_.resume();
    running_ = false;

    const Task::Handle root = task_->handle_;
    // Errors of nested tasks have already been passed up through their callers, so the root's
    // promise is the one to look at.
    if (const auto error = root.promise().error) RunGuarded(ownerType_, [&] { std::rethrow_exception(error); });
    if (root.done() || stopped_) Stop();
}

void Routine::Stop() {
    stopped_ = true;
    // A coroutine must not be destroyed while it runs. A task that stops itself is only marked
    // here, and Resume calls Stop again once it has suspended.
    if (!running_) task_.reset();
}

void Routine::Wait(Task::Handle waiter, Clock clock, double seconds) {
    waiter_ = waiter;
    clock_ = clock;
    // A wait of 0.5 s begun at 2.0 is due from 2.499999.
    dueSeconds_ = (clock == Clock::Real ? Time::Real() : Time::Now()) + seconds - toleranceSeconds;
    waitFrame_ = Time::FrameCount();
}

bool Routine::IsDue(bool atEndOfFrame) const {
    if (stopped_ || atEndOfFrame != (clock_ == Clock::EndOfFrame)) return false;
    if (atEndOfFrame) return true;
    // The frame check makes even a wait of zero seconds last into a later frame.
    return Time::FrameCount() > waitFrame_ && (clock_ == Clock::Real ? Time::Real() : Time::Now()) >= dueSeconds_;
}

Scheduler::Scheduler() {
    App().At(Phase::Coroutines).ConnectForever([this] {
        ResumeDue(false);
        MakeDueCalls();
    });
    App().At(Phase::EndOfFrame).ConnectForever([this] { ResumeDue(true); });
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // By index, and no further than the present end: a resumed task may start others.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        Routine& routine = *routines_[i];
        if (routine.IsDue(atEndOfFrame)) routine.Resume();
    }
    std::erase_if(routines_, [](const auto& routine) { return routine->HasEnded(); });
}

void Scheduler::MakeDueCalls() {
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        if (!calls_[i].owner || Time::Now() < calls_[i].dueSeconds) continue;
        // Moved out first because the call may invoke others, which can reallocate the list.
        const DelayedCall due = std::move(calls_[i]);
        RunGuarded(due.call.target_type().name(), due.call);
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Invoke(Ref<const Tracked> owner, std::string name, double seconds, std::function<void()> call) {
    calls_.push_back({std::move(owner), std::move(name), Time::Now() + seconds - toleranceSeconds, std::move(call)});
}

void Scheduler::Cancel(const Ref<const Tracked>& owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        // An empty name cancels all calls of the owner. Entries are only marked, so a delayed call
        // may cancel others during the walk.
        if (call.owner == owner && (name.empty() || call.name == name)) call.owner = nullptr;
    }
}

}  // namespace hm
