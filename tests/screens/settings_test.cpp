/*
 * Checks the settings board on the home screen and the settings panel at the start line. Apart
 * from the calibration text, the tests drive the running game through the Screens fixture and
 * compare three things: what the page shows, what Settings and DataManager hold, and what the
 * player controller uses. A choice on a panel page is pending until ConfirmBtn stores it, and
 * BackBtn drops it. Several tests restart the game to see that a value was really kept.
 */
#include "screens/home/settings/settings.h"

#include "engine/host/device.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/gui_rect_anim.h"
#include "gameplay/player/player_controller.h"
#include "screens/home/settings/adjust_music_com.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/settings/game_setting.h"
#include "screens/play/settings/game_setting_pages.h"
#include "screens/screens_fixture.h"

namespace hm {
namespace {

using SettingsBoards = Screens;

TEST(Calibration, TheOffsetIsCutToHundredthsAfterANudgeAndAlwaysSigned) {
    // Digits past the hundredths are dropped, so 0.036 gives 0.03, but a small nudge away from
    // zero comes first. Without it 0.0299 would show 0.02, and 1.29f - 1.3f, which is a little
    // short of -0.01, would show zero. Negative zero has to print with a plus.
    const std::pair<float, const char*> cases[] = {
        {0.03f, "+0.03s"},
        {0.0299f, "+0.03s"},
        {0.036f, "+0.03s"},
        {-0.0299f, "-0.03s"},
        {0, "+0.00s"},
        {-0.0f, "+0.00s"},
        {1, "+1.00s"},
        {-0.5f, "-0.50s"},
        {0.03f + 0.01f, "+0.04s"},
        {-0.01f, "-0.01s"},
        {1.29f - 1.3f, "-0.01s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(OffsetText(CutToHundredths(seconds)), text) << seconds;
}

TEST_F(SettingsBoards, EachSwitchFlipsAloneAndIsKept) {
    const std::pair<const char*, bool (*)()> switches[] = {{"music", Settings::Music},
                                                           {"sounds", Settings::Sounds},
                                                           {"sound_effects", Settings::SoundEffect},
                                                           {"hit_sound", Settings::HittingSound},
                                                           {"vibration", Settings::Vibrate}};
    Tap("Setting/UnSelect");
    // Each row is checked just before its own tap. A tap that also flipped a later row would fail
    // that row's check here, and one that flipped an earlier row back would show as true after the
    // restart.
    for (const auto& [row, isOn] : switches) {
        EXPECT_TRUE(isOn()) << row;
        Tap(row, 0.1);
    }
    Restart();
    for (const auto& [row, isOn] : switches) EXPECT_FALSE(isOn()) << row;
}

TEST_F(SettingsBoards, TheCameraRowStepsRoundTheCamerasAndKeepsEach) {
    const char* names[] = {"Default", "Camera 2", "Camera 3"};
    Tap("Setting/UnSelect");
    Run(fmt::format("expect texts {}", names[DataManager::PlayerCameraIndex()]));
    // Three steps go once round from whichever camera was set: from 0 to 1, 2 and 0 again.
    for (int step = 0; step < 3; ++step) {
        const int next = (DataManager::PlayerCameraIndex() + 1) % 3;
        Tap("camera", 0.1);
        EXPECT_EQ(DataManager::PlayerCameraIndex(), next);
        Run(fmt::format("expect texts {}", names[next]));
    }
    // One more step leaves a camera other than the one at the start, so the check after the
    // restart cannot pass on an unchanged setting.
    Tap("camera", 0.1);
    const int chosen = DataManager::PlayerCameraIndex();
    Restart();
    EXPECT_EQ(DataManager::PlayerCameraIndex(), chosen);
}

TEST_F(SettingsBoards, TheOffsetIsStoredOnLeavingAndTheLanguageIsKept) {
    const float before = DataManager::ChangeTime();
    Tap("Setting/UnSelect");
    Tap("calibration");
    // Each tap takes off 0.01, 0.07 in all. The stored value must stay as it was until "done" is
    // tapped.
    for (int i = 0; i < 7; ++i) Tap("page/minus", 0.1);
    EXPECT_EQ(DataManager::ChangeTime(), before);
    Tap("done");

    Tap("language");
    Tap("German");
    Restart();
    Run("expect language German\nexpect texts Favoriten");
    // The tolerance takes up the rounding of float arithmetic in hundredths.
    EXPECT_NEAR(DataManager::ChangeTime(), before - 0.07f, 1e-4f);
}

TEST_F(SettingsBoards, SpeedCameraAndSteeringChangeBeforeARun) {
    WaitAtTheStartLine();
    // Opens the panel, goes to a page, makes a choice and leaves, by ConfirmBtn unless told
    // otherwise.
    const auto choose = [this](const char* page, const char* choice, const char* leave = "ConfirmBtn") {
        for (const char* name : {"settingsButton", page, choice, leave}) Tap(name, 0.4);
    };
    const int camera = DataManager::PlayerCameraIndex();
    // Picks whichever of the first two cameras is not in use, so that the setting must change. The
    // later check, 1 - camera, holds for indexes 0 and 1 alone.
    choose("camera", camera == 0 ? "camera_near" : "camera_far");
    choose("speed", "high");
    // Left by BackBtn, so the speed must remain the 20 confirmed just before.
    choose("speed", "low", "BackBtn");
    choose("sensitivity", "high");

    EXPECT_EQ(DataManager::PlayerCameraIndex(), 1 - camera);
    EXPECT_EQ(Settings::GameCarSpeed(), 20);
    EXPECT_EQ(PlayerController::Instance()->MoveRate, Settings::CalcGameSentivity(0.5f));
    // The car steers itself, so that the run is still going after 15 seconds and has scored.
    Run("autodrive on\ntap-at 270 600\nwait 15\nexpect playing true");
    EXPECT_GT(PlayerController::Instance()->score, 0);
}

TEST_F(SettingsBoards, TheDefaultSteeringIsKeptByAnyPagesConfirmUnlessAnotherIsChosen) {
    // DefaultBtn proposes 0.3. Confirming keeps it, going back leaves the 0.5 set at the start of
    // the round, and a preset chosen afterwards replaces it, here with 0.
    const std::pair<std::vector<const char*>, float> cases[] = {
        {{"DefaultBtn", "ConfirmBtn"}, 0.3f},
        {{"DefaultBtn", "BackBtn"}, 0.5f},
        {{"DefaultBtn", "sensitivity", "low", "ConfirmBtn"}, 0}};
    WaitAtTheStartLine();
    for (const auto& [taps, sensitivity] : cases) {
        Settings::SetGameSentivity(0.5f);
        Tap("settingsButton", 0.4);
        for (const char* name : taps) Tap(name, 0.4);
        EXPECT_EQ(Settings::GameSentivity(), sensitivity);
        EXPECT_EQ(PlayerController::Instance()->MoveRate, Settings::CalcGameSentivity(sensitivity));
    }
}

TEST_F(SettingsBoards, ASensitivityIsNamedByItsPresetAndSteersByThePlatform) {
    // A name belongs to the exact preset value, so 0.4, which lies between medium and high, counts
    // as customized.
    for (const auto& [sensitivity, key] :
         {std::pair{0.0f, "low"}, {0.3f, "medium"}, {0.5f, "high"}, {0.4f, "customize"}})
        EXPECT_STREQ(SensitivityName(sensitivity), key) << sensitivity;

    Device& device = Global<Device>();
    const Platform platform = device.platform;
    EXPECT_FLOAT_EQ(GameSettingCarSpeed::CalcGameSpeed(0.5f), 5);
    // The same sensitivity steers 1.84 times as fast on an iPhone, 9.2 instead of 5. The device is
    // shared by the whole application, so its platform is put back below.
    device.platform = Platform::IPhone;
    EXPECT_FLOAT_EQ(GameSettingCarSpeed::CalcGameSpeed(0.5f), 5 * 1.84f);
    device.platform = platform;
}

TEST_F(SettingsBoards, TheCameraPageCanBeOpenedAloneAndThePanelNamesTheStoredSensitivity) {
    WaitAtTheStartLine();
    const Ref<GameSetting> panel = GameSetting::Instance();
    // Opens the camera page without the settings button. The other page must stay closed, and the
    // start line's widgets must hide and then return on confirming.
    panel->CameraAdjustmentFunc();
    Run("wait 0.4");
    EXPECT_TRUE(panel->SwitchCameraPanel->Object().IsLive());
    EXPECT_FALSE(panel->GameSpeedPanel->Object().IsActive());
    for (const auto& widget : GameplayWnd::Instance()->waitForInputAnims) EXPECT_FALSE(widget->Object().IsActive());
    Tap("SwitchCameraPanel/ConfirmBtn", 0.4);
    for (const auto& widget : GameplayWnd::Instance()->waitForInputAnims) EXPECT_TRUE(widget->Object().IsActive());
    Run("expect texts TAP TO PLAY");

    // The caption must follow the stored value each time the page opens, including one that
    // matches no preset.
    for (const auto& [stored, name] : {std::pair{0.5f, "High"}, {0.4f, "Custom"}}) {
        Settings::SetGameSentivity(stored);
        Tap("settingsButton", 0.4);
        Tap("sensitivity", 0.4);
        EXPECT_EQ(panel->GameSpeedText->VisibleText(), name) << stored;
        Tap("BackBtn", 0.4);
    }
}

TEST_F(SettingsBoards, TheSteeringCaptionNamesTheChoicePendingOnThePage) {
    WaitAtTheStartLine();
    const Ref<GameSetting> panel = GameSetting::Instance();
    const Slider& slider = *panel->GameSensitivityPanel->GameSpeedSlider;
    Settings::SetGameSentivity(0.5f);
    Tap("settingsButton", 0.4);
    // The steps build on one another within one visit to the panel. The default survives a change
    // of page, and "customize" changes the caption to "Custom" while the value stays at 0, so the
    // caption follows the choice and not the number alone.
    const std::tuple<std::vector<const char*>, float, const char*> steps[] = {
        {{"sensitivity"}, 0.5f, "High"},
        {{"DefaultBtn"}, 0.3f, "Medium"},
        {{"speed", "sensitivity"}, 0.3f, "Medium"},
        {{"low"}, 0, "Low"},
        {{"customize"}, 0, "Custom"},
    };
    for (const auto& [taps, value, name] : steps) {
        for (const char* tap : taps) Tap(tap, 0.4);
        EXPECT_EQ(slider.Value(), value) << taps.back();
        EXPECT_EQ(panel->GameSpeedText->VisibleText(), name) << taps.back();
    }
    // Nothing was confirmed, so the stored sensitivity is still the one set before the panel
    // opened.
    EXPECT_EQ(Settings::GameSentivity(), 0.5f);
    Tap("BackBtn", 0.4);
}

}  // namespace
}  // namespace hm
