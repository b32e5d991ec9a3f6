/*
 * Steps tweens, sequences and the animator frame by frame and compares positions and callbacks at
 * exact moments. The fixture fixes the frame time, so a duration can be counted in frames, and
 * Note collects the callbacks in one list so that their order can be checked. The tests cover
 * timing, frames that span several steps, and tweens that end early through a kill, a destroyed
 * owner or an exception.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/animator.h"
#include "support/test_app.h"

namespace hm {
namespace {

class TweenTest : public testing::Test {
protected:
    // A sixteenth of a second is exact in binary, so four frames make precisely 0.25 seconds and
    // no rounding shifts an end by a frame.
    TweenTest() { app.frameSeconds = 0.0625; }

    float Y() const { return object->LocalPosition().y; }
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    TestApp app;
    Ref<SceneObject> object = SceneObject::Create("object");
    std::vector<std::string> events;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndComesBackWhenItYoyos) {
    Tweens::LocalMoveY(object, 4, 0.5f)
        .SetRelative()
        .SetDelay(0.25f)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    app.RunFrames(2);
    // Moved two frames into the four of the delay. The tween must take this 1 as its start, not
    // the 0 from when it was made.
    object->SetLocalPosition({0, 1, 0});

    // Two frames finish the delay and four are half of the 0.5 seconds: 1 + 4 * 0.75 = 4.
    app.RunFrames(6);
    EXPECT_FLOAT_EQ(Y(), 4) << "eased out: three quarters of the way at half time";
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(Y(), 5);
    // The way back takes eight frames; the rest show that the end is reported once and the object
    // stays at its start.
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(Y(), 1);
    EXPECT_THAT(events, testing::ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tweens::LocalMoveY(object, 1, 0.25f);
    Tweens::LocalMoveX(object, 1, 0.25f).SetRealTime();
    app.RunFrames(8);
    EXPECT_EQ(object->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame) {
    // All steps together last 0.04 seconds, less than one frame of 0.0625. The relative move still
    // has to start from the finished first one: 2 + 1 = 3.
    Sequence(object)
        .AppendCallback(Note("first"))
        .Append(Tweens::LocalMoveY(object, 2, 0.02f))
        .Join(Tweens::Scale(object, 3, 0.01f))
        .AppendInterval(0.01f)
        .Append(Tweens::LocalMoveY(object, 1, 0.01f).SetRelative())
        .AppendCallback(Note("last"))
        .OnComplete(Note("complete"));
    app.RunFrames();

    EXPECT_FLOAT_EQ(Y(), 3);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    EXPECT_THAT(events, testing::ElementsAre("first", "last", "complete"));
}

TEST_F(TweenTest, AKilledSequenceStopsWhereItIs) {
    const Sequence sequence(object);
    sequence.Append(Tweens::LocalMoveY(object, 1, 0.25f))
        .AppendCallback([&] { sequence.Kill(); })
        .Append(Tweens::LocalMoveY(object, 9, 0.01f))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    app.RunFrames(10);

    EXPECT_FLOAT_EQ(Y(), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_THAT(events, testing::ElementsAre("kill"));
}

TEST_F(TweenTest, EndsSilentlyWhenItsOwnerIsDestroyedWhileItRuns) {
    // The setter destroys the owner during the tween's own step, which would also be its last one.
    // Neither its completion nor the kill callback of the other tween may run for an object that
    // is gone.
    Tweens::Value(object, 0.0f, 1.0f, 0.01f, [&](float) { DestroyImmediate(object); }).OnComplete(Note("complete"));
    const Tween other = Tweens::LocalMoveY(object, 1, 1).OnKill(Note("kill"));
    app.RunFrames(3);

    EXPECT_FALSE(other.IsActive());
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(TweenTest, OneThatThrowsEndsAlone) {
    Tweens::Value(object, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("broken"); });
    Tweens::LocalMoveY(object, 1, 0.25f);
    app.RunFrames(8);

    // One exception in eight frames: the tween is dropped at its first throw instead of throwing
    // in each frame, and its neighbour still arrives.
    EXPECT_EQ(app.TakeExceptions().size(), 1u);
    EXPECT_FLOAT_EQ(Y(), 1);
}

TEST_F(TweenTest, ATriggeredClipPlaysToItsEndAndHandsBackToTheRestingClip) {
    const auto animator = object->Add<Animator>();
    // The clip receives its progress from 0 to 1, not seconds: after 0.25 seconds y is 1.
    animator->clips["hop"] = {0.25f, false, [](SceneObject& o, float t) { o.SetLocalPosition({0, t, 0}); }};
    animator->clips["idle"] = {1, true, [](SceneObject& o, float) { o.SetLocalPosition({0, -1, 0}); }};
    animator->restingClip = "idle";

    animator->SetTrigger("hop");
    // A trigger without a clip must not interrupt the one that is playing.
    animator->SetTrigger("unknown");
    // The fourth frame still shows the clip's final pose; the resting clip takes over in the frame
    // after it.
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(Y(), 1);
    app.RunFrames();
    EXPECT_FLOAT_EQ(Y(), -1);
}

}  // namespace
}  // namespace hm
