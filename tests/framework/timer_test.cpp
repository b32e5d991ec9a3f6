/*
 * Runs timed events, daily refreshes and a delay component against an app whose frames and clock
 * the tests control. Each event adds its letter to a string, so one comparison shows which events
 * ran, how often and in what order.
 */
#include "framework/timing/timer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/timing/delay.h"
#include "support/test_app.h"

namespace hm {
namespace {

class TimerTest : public testing::Test {
protected:
    /// Adds an event that notes its letter and then does `more`.
    std::shared_ptr<TimeEvent> Add(
        char letter, float delay, int times, std::function<void()> more = [] {}) {
        // The letter is noted before the extra action runs, so an event that throws still leaves
        // its mark. The last argument is the number of runs: 0 means none and -1 no limit.
        auto event = std::make_shared<TimeEvent>(
            delay, [=, this] { ran += letter, more(); }, times);
        Timer::Instance()->AddTimeEvent(event);
        return event;
    }

    TestApp app;
    std::string ran;
};

TEST_F(TimerTest, EventsRunOnceAFrameAsOftenAsAsked) {
    Add('0', 0, 0);
    Add('a', 0, 2);
    const auto endless = Add('b', 0, -1);
    app.RunFrames(3);
    Timer::Instance()->RemoveTimeEvent(endless);
    app.RunFrames();
    // Two frames give "ab" each, the third only "b" as the first event is used up, and the fourth
    // nothing after the removal.
    EXPECT_EQ(ran, "ababb");
}

TEST_F(TimerTest, ADelayIsGameTime) {
    Add('a', 5, 1);
    Time::SetScale(0);
    app.RunSeconds(6);
    Time::SetScale(1);
    app.RunSeconds(4.9);
    EXPECT_EQ(ran, "");
    app.RunSeconds(0.2);
    EXPECT_EQ(ran, "a");
}

TEST_F(TimerTest, AnActionMayAddAndRemoveEventsOrThrow) {
    std::shared_ptr<TimeEvent> self, later;
    // Captured by reference, since both pointers are filled in only after this event has been
    // made.
    self = Add('a', 0, -1, [&] {
        Timer::Instance()->RemoveTimeEvent(self);
        Timer::Instance()->RemoveTimeEvent(later);
        Add('d', 0, 1);
    });
    Add('b', 0, 1, [] { throw std::runtime_error("no"); });
    later = Add('c', 0, 1);
    app.RunFrames();
    // Within one frame the first event cancels itself and "c", the throwing event does not stop
    // the round, and the newly added "d" still gets its turn.
    EXPECT_EQ(ran, "abd");
    app.RunFrames();
    EXPECT_EQ(ran, "abd");
    EXPECT_EQ(app.TakeExceptions().size(), 1U);
}

TEST_F(TimerTest, ANewDayIsHeardOnceUnlessTheListenerAsksAgain) {
    struct Listener final : Tracked, IDailyRefresh {
        void OnDailyRefresh() override {
            // Hearing a new day uses up the registration, so the listener has to ask again. It
            // does so only the first time and therefore misses the third new day.
            if (++days == 1) Timer::Instance()->AddDailyRefreshEvent(this);
        }
        int days = 0;
    } listener;

    app.now = DateTime(2026, 12, 31, 9).ToInstant();
    Timer::Instance()->AddDailyRefreshEvent(listener);
    const std::pair<DateTime, int> cases[] = {
        {{2026, 12, 31, 23, 59}, 0}, {{2027, 1, 1}, 1}, {{2027, 1, 2}, 2}, {{2027, 1, 3}, 2}};
    for (const auto& [date, days] : cases) {
        app.now = date.ToInstant();
        // The second frame shows that the same day is not announced twice, even to a listener that
        // has just registered again.
        app.RunFrames(2);
        EXPECT_EQ(listener.days, days) << date.ToString();
    }
}

TEST_F(TimerTest, ADelayHidesItsTreeOnce) {
    const auto object = SceneObject::Create("late");
    const auto child = object->CreateChild("child");
    object->Add<Delay>();
    app.RunSeconds(0.9);
    EXPECT_FALSE(child->IsActive());
    app.RunSeconds(0.3);
    EXPECT_TRUE(child->IsLive());
}

}  // namespace
}  // namespace hm
