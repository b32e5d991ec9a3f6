/*
 * Plays the example scenes through short scripts of taps, keys and waits, then reads the scene's
 * objects to see what came of them. The frame statistics need no scene and are fed a made-up
 * clock. The last test follows a long four-finger press through its popup to the stored data.
 */
#include "devtools/console/settings_debug.h"
#include "devtools/examples/draw_line1.h"
#include "devtools/examples/events_controller.h"
#include "devtools/meters/debug_fps.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/key_value_store.h"
#include "support/scripted_game.h"

namespace hm {
namespace {

using testing::HasSubstr;

TEST(FrameStatistics, CoverOneSecondOfRatesAndTwoHundredFrameTimes) {
    FrameStatistics statistics;
    double now = 0;
    // Moves the clock on by the same length that it reports for each frame, and keeps only the
    // last report.
    const auto run = [&](int frames, float seconds) {
        std::string report;
        while (frames-- > 0) report = statistics.Report(now += seconds, seconds);
        return report;
    };
    // This 100 ms frame is the oldest of 200 after the next run: it still sets maxUpdTime, but is
    // too old for the rates of the last second.
    run(1, 0.1f);
    EXPECT_EQ(run(199, 1 / 30.0f),
              "FPS: 30.0\nCOUNTED FPS: 30\nAVERAGE FPS: 30.0\nMIN FPS: 30.0\nMAX FPS: 30.0\nmaxUpdTime = 100.0");
    // Frame 201 pushes the slow one out, which leaves 33.3 ms as the longest.
    EXPECT_THAT(run(1, 1 / 30.0f), HasSubstr("maxUpdTime = 33.3"));
    // These 900 frames take 0.9 s, yet the count stops at the 200 that are kept.
    EXPECT_THAT(run(900, 0.001f), HasSubstr("COUNTED FPS: 200\n"));
}

TEST(ExampleScenes, CarsComeRoundAndTheCubeLeapsHome) {
    {
        ScriptedGame cars("CarExample");
        for (int tap = 0; tap < 7; ++tap) cars.Run("wait 0.1\ntap switchButton");
        EXPECT_TRUE(FindObject("pipit"));
        EXPECT_FALSE(FindObject("ember"));
    }
    ScriptedGame jump("JumpExample");
    jump.Run("key e\nwait 0.4");
    EXPECT_GT(FindObject("cube")->Position().y, 0.5f);
    jump.Run("wait 1");
    EXPECT_LT(glm::length(FindObject("cube")->Position()), 1e-4f);
}

TEST(ExampleScenes, TheHelixTurnsByTheWholeAngleAtEachPoint) {
    ScriptedGame game("HelixExample");
    const auto line = FindComponent<DrawLine1>();
    line->Segments = {{1, 2, 0, 45}};
    game.Run("wait 0.1\ntap Refresh\nwait 0.1");
    ASSERT_EQ(line->positions.size(), 5u);
    // In x and y this fits a turn of 2 x 45 = 90 degrees at a distance of 2.
    EXPECT_LT(glm::distance(line->positions[2], Vec3(2, 0, 21)), 1e-4f);
}

TEST(ExampleScenes, TheHitSoundFollowsTheButton) {
    ScriptedGame game("HitSoundExample");
    game.Run("wait 0.1\nexpect texts 音效:0\ntap switchBtn\nexpect texts 音效:1\ntap play");
    EXPECT_EQ(FindObject("SoundEffect")->Get<AudioSource>()->Clip()->name, "1");
}

TEST(ExampleScenes, ThePoolBenchmarkReportsBothFigures) {
    ScriptedGame game("PoolBenchmark");
    // The figure with the pool comes without a tap, the one without it needs the button. At 60
    // frames a second 500 frames take 8.33 s; the decimals are left open.
    EXPECT_TRUE(game.WaitForLog("使用对象池500帧使用秒数:8."));
    game.Run("tap TestOfNotOP");
    EXPECT_TRUE(game.WaitForLog("无对象池500帧使用秒数:8."));
}

TEST(ExampleScenes, TheAnalysisExamplesPlayTheirSong) {
    {
        ScriptedGame events("EventsExample");
        events.Run("wait 15");
        // This is the length of the whole vector, so an even scale may reach about 0.577 on each
        // axis.
        for (const char* cube : {"cube1", "cube2"}) EXPECT_LE(glm::length(FindObject(cube)->LocalScale()), 1);
    }
    ScriptedGame data("DataExample");
    data.Run("wait 1");
    EXPECT_TRUE(FindComponent<AudioSource>()->IsPlaying());
}

TEST(SettingsDebug, FourFingersHeldWithoutABreakOfferToClearTheData) {
    ScriptedGame game("ClearDataExample");
    ProtectedStore().SetInt("earned", 1);
    game.Run("wait 0.1\ntap start\ntap PopupNo");
    Input& input = Global<Input>();
    const auto popup = FindComponent<SettingsDebug>()->popupObj;

    for (int finger = 0; finger < 4; ++finger) input.QueuePress({5, 5}, finger);
    game.Run("wait 3");
    // Lifting one finger must start the count again: 3 s before and 3.3 s after would be enough if
    // they added up. The popup comes between 3.3 and 3.7 s of one unbroken hold.
    input.QueueRelease({5, 5}, 3);
    game.Run("wait 5");
    input.QueuePress({5, 5}, 3);
    game.Run("wait 3.3");
    EXPECT_FALSE(popup->IsActive());
    game.Run("wait 0.4");
    for (int finger = 0; finger < 4; ++finger) input.QueueRelease({5, 5}, finger);

    // The offer alone deletes nothing; only PopupOk does.
    EXPECT_TRUE(ProtectedStore().HasKey("earned"));
    game.Run("wait 0.1\ntap PopupOk\nexpect texts Cleared\nwait 3.1");
    EXPECT_FALSE(ProtectedStore().HasKey("earned"));
    EXPECT_FALSE(FindObject("prefsClearedObj"));
}

}  // namespace
}  // namespace hm
