#include "framework/timing/timer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/utility/util.h"

namespace hm {

void TimeEvent::SetExcuteTime(float delayTime) {
    excuteTime = Time::Now() + delayTime;
}

void Timer::AddTimeEvent(std::shared_ptr<TimeEvent> event) {
    if (!event || event->times == 0) return;
    event->SetExcuteTime(event->delay);
    timeEventList_.push_back(std::move(event));
}

void Timer::RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event) {
    if (const auto found = std::ranges::find(timeEventList_, event); found != timeEventList_.end()) found->reset();
}

void Timer::AddDailyRefreshEvent(const Ref<IDailyRefresh>& listener) {
    if (std::ranges::count(dailyRefreshList_, listener) > 0) return;
    listener->AddTime = DateTime::Now();
    dailyRefreshList_.push_back(listener);
}

void Timer::RemoveDailyRefreshEvent(const Ref<IDailyRefresh>& listener) {
    std::erase(dailyRefreshList_, listener);
}

void Timer::Update() {
    RunDueEvents();
    if (!dailyRefreshList_.empty()) AnnounceNewDay();
}

void Timer::RunDueEvents() {
    // By position, since actions may append events, and those belong to this pass.
    for (size_t i = 0; i < timeEventList_.size(); ++i) {
        const std::shared_ptr<TimeEvent> event = timeEventList_[i];
        if (!event || Time::Now() < event->excuteTime) continue;

        if (event->action) RunGuarded("a timed event", event->action);
        if (!timeEventList_[i]) continue;
        if (event->times > 0) --event->times;
        if (event->times == 0) {
            timeEventList_[i].reset();
        } else {
            event->SetExcuteTime(event->interval);
        }
    }
    std::erase(timeEventList_, nullptr);
}

void Timer::AnnounceNewDay() {
    const DateTime now = DateTime::Now();
    for (const auto& listener : std::vector(dailyRefreshList_)) {
        if (listener && !Util::IsNewerDay(now, listener->AddTime)) continue;
        // Removed before the call, in which it may add itself again.
        const bool wasListening = std::erase(dailyRefreshList_, listener) > 0;
        if (wasListening && listener) RunGuarded("a daily refresh", [&] { listener->OnDailyRefresh(); });
    }
}

}  // namespace hm
