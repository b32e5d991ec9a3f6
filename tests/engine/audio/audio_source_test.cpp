/*
 * Plays a two-second tone through an AudioSource in a TestApp and checks the reported position as
 * the app runs on. Each test steers the source, the audio system or the app, then lets
 * ExpectTimeAfter advance the clock and compare the time within a millisecond.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/audio_files.h"
#include "support/test_app.h"

namespace hm {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() { source->SetClip(std::make_shared<AudioClip>("tone", Tone(2, 48'000))); }

    void ExpectTimeAfter(double seconds, float expected) {
        app.RunSeconds(seconds);
        EXPECT_NEAR(source->Time(), expected, 1e-3);
    }

    // Must stay above the source: members are built in this order and destroyed in reverse, so the
    // app exists for as long as the source does.
    TestApp app;
    Ref<AudioSource> source = SceneObject::Create("speaker")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysInRealTimeToItsEndOrRoundAndRound) {
    // Stops scaled game time, so that the position can advance by real time only.
    Time::SetScale(0);
    source->PlayDelayed(1);
    ExpectTimeAfter(0.5, 0);
    EXPECT_TRUE(source->IsPlaying());
    ExpectTimeAfter(2, 1.5);
    // 3.1 seconds have passed, beyond the delay of 1 plus the 2 of the clip, so the source has
    // ended and its time is back at 0.
    ExpectTimeAfter(0.6, 0);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->SetPitch(2);
    // Lies past the end and wraps to 0.5; 1.5 seconds at double pitch then add 3, and 3.5 wraps to
    // 1.5.
    source->SetTime(2.5);
    source->Play();
    ExpectTimeAfter(1.5, 1.5);
}

TEST_F(AudioSourceTest, EveryKindOfPauseHoldsThePosition) {
    // Pausing and resuming a source that was never played must not start it.
    source->Pause();
    source->UnPause();
    ExpectTimeAfter(0.5, 0);
    EXPECT_FALSE(source->IsPlaying());

    const std::function<void(bool)> pauses[] = {
        [&](bool paused) { paused ? source->Pause() : source->UnPause(); },
        [](bool paused) { Global<AudioSystem>().SetPaused(paused); },
        [](bool paused) { App().SetPaused(paused); },
    };
    for (const auto& setPaused : pauses) {
        source->Play();
        ExpectTimeAfter(0.5, 0.5);
        setPaused(true);
        ExpectTimeAfter(1, 0.5);
        setPaused(false);
        ExpectTimeAfter(0.5, 1);
    }
}

TEST_F(AudioSourceTest, ACopyIsSilentAndAnInactiveSourceStops) {
    source->Play();
    const auto copy = Instantiate(source->Object());
    EXPECT_FALSE(copy->Get<AudioSource>()->IsPlaying());
    DestroyImmediate(copy);
    ExpectTimeAfter(0.5, 0.5);

    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, RestartingOftenNeverUsesUpTheMixer) {
    Global<AudioSystem>().SetPaused(true);
    // While the system is paused no voice can reach its end, so each restart has to give up the
    // voice before it.
    for (std::size_t i = 0; i < 3 * Mixer::maxVoices; ++i) {
        source->Play();
        ASSERT_TRUE(source->IsPlaying());
        app.RunFrames();
    }
}

}  // namespace
}  // namespace hm
