/*
 * Exercises coroutines started on a component: when they run, what stops them, which clock their
 * waits follow and how exceptions leave them. Counter's tasks raise a count at each step, so a
 * test can run the application for a while and tell from the number how far a task got.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/test_app.h"

namespace hm {
namespace {

class Counter : public Component {
public:
    int count = 0;
    Coroutine handle;

    // Counts before each wait, so the first step happens inside StartCoroutine, before its result
    // reaches handle. A task can therefore stop itself only from the second step on; -1 never
    // stops it.
    Task Tick(int stopAt) {
        while (true) {
            if (++count == stopAt) handle.Stop();
            co_await NextFrame{};
        }
    }

    Task CountAfter(double gameSeconds, double realSeconds) {
        co_await WaitRealSeconds{realSeconds};
        ++count;
        co_await WaitSeconds{gameSeconds};
        ++count;
    }

    Task Fail() {
        co_await CountAfter(0, 0);
        throw std::runtime_error("failed");
    }

    Task CallFail() {
        co_await Fail();
        count = -1;
    }
};

class Coroutines : public testing::Test {
protected:
    TestApp app;
    Ref<Counter> counter = SceneObject::Create("counter")->Add<Counter>();
};

TEST_F(Coroutines, RunAtOnceAndCanStopThemselves) {
    counter->handle = counter->StartCoroutine(counter->Tick(3));
    EXPECT_EQ(counter->count, 1);
    app.RunFrames(10);
    EXPECT_EQ(counter->count, 3);
    EXPECT_FALSE(counter->handle.IsRunning());
}

TEST_F(Coroutines, EndWithDeactivationWhichDelayedCallsSurvive) {
    int calls = 0;
    counter->StartCoroutine(counter->Tick(-1));
    counter->Invoke("kept", 0.5, [&] { calls += 1; });
    counter->Invoke("cancelled", 0.5, [&] { calls += 10; });
    counter->CancelInvoke("cancelled");
    counter->Object().SetActive(false);
    app.RunSeconds(0.5);
    counter->Object().SetActive(true);
    app.RunFrames(2);
    // Still 1 after reactivation: the coroutine ended and does not resume. The cancelled call
    // would have added 10.
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Coroutines, OnlyGameTimeFollowsTheScale) {
    Time::SetScale(0);
    counter->StartCoroutine(counter->CountAfter(1, 1));
    app.RunSeconds(5);
    EXPECT_EQ(counter->count, 1);
    Time::SetScale(2);
    // At scale 2, half a second covers the one game second awaited.
    app.RunSeconds(0.5);
    EXPECT_EQ(counter->count, 2);
}

TEST_F(Coroutines, AnExceptionUnwindsTheAwaitingTasks) {
    counter->StartCoroutine(counter->CallFail());
    app.RunFrames(5);
    // CountAfter finished both steps, and the exception skipped the assignment of -1.
    EXPECT_EQ(counter->count, 2);
    EXPECT_THAT(app.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("failed")));
}

}  // namespace
}  // namespace hm
