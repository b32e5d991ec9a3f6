#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/format/date_time.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

/// A callback for the `Timer` to run. Its times are seconds of game time.
struct TimeEvent {
    /// A negative number of times is for ever.
    TimeEvent(float firstDelay, std::function<void()> callback, int runs = 1, float laterDelay = 0)
        : delay(firstDelay), action(std::move(callback)), times(runs), interval(laterDelay) {}

    void SetExcuteTime(float delayTime);

    float delay;
    std::function<void()> action;
    int times;  ///< The runs that are left.
    double excuteTime = 0;
    float interval;
};

/// Wants to hear of the next change of the calendar date.
class IDailyRefresh {
public:
    virtual void OnDailyRefresh() = 0;

    DateTime AddTime;

protected:
    ~IDailyRefresh() = default;
};

/// Runs timed events, and tells listeners that a new day has begun. Both may add and remove any of either.
class Timer final : public MonoSingleton<Timer> {
public:
    /// An event runs at most once a frame, and its interval counts from the frame in which it ran.
    void AddTimeEvent(std::shared_ptr<TimeEvent> event);
    void RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event);

    /// The listener is called once. To hear of the day after, it adds itself again.
    void AddDailyRefreshEvent(const Ref<IDailyRefresh>& listener);
    void RemoveDailyRefreshEvent(const Ref<IDailyRefresh>& listener);

    void Update() override;

    /// True until the start-up has waited long enough for the app-open advertisement.
    bool needWaitOpenAd = true;

private:
    void RunDueEvents();
    void AnnounceNewDay();

    std::vector<std::shared_ptr<TimeEvent>> timeEventList_;  // A removed event leaves a null until the next pass ends.
    std::vector<Ref<IDailyRefresh>> dailyRefreshList_;
};

}  // namespace hm
