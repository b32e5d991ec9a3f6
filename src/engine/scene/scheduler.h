#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/task.h"

namespace hm {

/// A started task and what it is waiting for.
class Routine {
public:
    enum class Clock { Game, Real, EndOfFrame };

    Routine(Task task, const char* ownerType);

    void Resume();
    void Stop();
    bool HasEnded() const { return stopped_; }

    /// Called by the innermost task as it suspends.
    void Wait(Task::Handle waiter, Clock clock, double seconds);
    bool IsDue(bool atEndOfFrame) const;

private:
    std::optional<Task> task_;
    Task::Handle waiter_;
    const char* ownerType_;
    Clock clock_ = Clock::Game;
    double dueSeconds_ = 0;
    std::int64_t waitFrame_ = 0;
    bool running_ = false;
    bool stopped_ = false;
};

/// Resumes the coroutines and makes the delayed calls of all components.
class Scheduler {
public:
    Scheduler();

    void Add(std::shared_ptr<Routine> routine) { routines_.push_back(std::move(routine)); }

    void Invoke(Ref<const Tracked> owner, std::string name, double seconds, std::function<void()> call);
    void Cancel(const Ref<const Tracked>& owner, std::string_view name);

private:
    struct DelayedCall {
        Ref<const Tracked> owner;  // Emptied once the call is made or cancelled.
        std::string name;
        double dueSeconds;
        std::function<void()> call;
    };

    void ResumeDue(bool atEndOfFrame);
    void MakeDueCalls();

    std::vector<std::shared_ptr<Routine>> routines_;
    std::vector<DelayedCall> calls_;
};

}  // namespace hm
