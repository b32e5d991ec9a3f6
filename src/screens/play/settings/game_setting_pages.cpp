/*
 * Runs the three pages of the settings panel, each with a row of choices and a confirm button. A
 * click on a choice marks it and remembers its index; confirming stores the result and closes the
 * panel through GameSetting. The speed and camera pages store before closing, but the sensitivity
 * page stores after it, because closing may itself write a pending default. The camera choice is
 * kept on GameSetting, and it also decides a matching car speed.
 */
#include "screens/play/settings/game_setting_pages.h"

#include "content/localisation/localization_text.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/settings/settings.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/settings/game_setting.h"

namespace hm {
namespace {

/// The number of presets when the value is none of them.
int PresetIndex(std::span<const float> presets, float value) {
    // Values are compared exactly, so the result is a usable index only when it is below the
    // number of presets; callers check that before indexing.
    return static_cast<int>(std::ranges::find(presets, value) - presets.begin());
}

/// The speed preset that suits a camera: the nearer camera shows less of the road.
int SpeedIndexFor(int cameraIndex) {
    // Camera 0 gives preset 1 and camera 1 gives preset 0.
    return std::abs(cameraIndex - 1);
}

}  // namespace

void GameSettingCarSpeed::Awake() {
    presets.Connect(this, [this](int index) { presets.Mark(selectBtn_ = index); });
    ConfirmBtn->onClick.Connect(this, [this] {
        Settings::SetGameCarSpeed(Settings::GameSettingCarSpeed.at(selectBtn_));
        GameSetting::Instance()->CloseCurrenSettingPage();
    });
}

void GameSettingCarSpeed::SetGameCarSpeedData() {
    const CarPtr car = CarDataManager::Instance().GetItem(DisplayCarManager::Instance()->currentSelectCarId());
    // A car that can't be found counts as one without the skill, so the top speed stays locked.
    const bool hasTopSpeed = car && car->SkillType == topSpeedSkill;
    LockImg->SetActive(!hasTopSpeed);
    // The top speed must be the last choice in the row, and the row must not be empty.
    presets.choices.back().button->interactable = hasTopSpeed;
}

float GameSettingCarSpeed::CalcGameSpeed(float sensitivity) {
    // A sensitivity of 0.5 gives 0.5 * 6 + 2 = 5, and 9.2 on an iPhone. The added 2 keeps some
    // steering at sensitivity 0.
    return (sensitivity * 6 + 2) * (Global<Device>().platform == Platform::IPhone ? 1.84f : 1);
}

// What is marked is what the confirm button stores.
void GameSettingCarSpeed::OnEnable() {
    selectBtn_ = PresetIndex(Settings::GameSettingCarSpeed, Settings::GameCarSpeed());
    // A stored speed that matches no preset falls back to the one suited to the stored camera,
    // which keeps the index valid for the confirm button.
    if (selectBtn_ == std::ssize(Settings::GameSettingCarSpeed))
        selectBtn_ = SpeedIndexFor(DataManager::PlayerCameraIndex());
    presets.Mark(selectBtn_);
}

void GameSettingSensitivity::Awake() {
    presets.Connect(this, [this](int index) { Set(index); });
    ConfirmBtn->onClick.Connect(this, [this] {
        GameSetting::Instance()->CloseCurrenSettingPage();  // First, so that the choice outlasts a pending default.
        if (selectBtn_ < std::ssize(Settings::GameSettingSentivity))
            Settings::SetGameSentivity(Settings::GameSettingSentivity[selectBtn_]);
        GameSetting::ApplySensitivity(Settings::GameSentivity());
    });
}

void GameSettingSensitivity::SetGameSentivityData(float sensitivity) {
    // The slider is set here because Set moves it only for a preset; a customised value would
    // otherwise not show on it.
    GameSpeedSlider->SetValue(sensitivity);
    Set(PresetIndex(Settings::GameSettingSentivity, sensitivity));
}

void GameSettingSensitivity::Set(int index) {
    // With three presets, index 3 marks the fourth choice and names it "customize".
    presets.Mark(selectBtn_ = index);
    const bool isPreset = index < std::ssize(Settings::GameSettingSentivity);
    if (isPreset) GameSpeedSlider->SetValue(Settings::GameSettingSentivity[index]);
    GlobalFunc::SetLanguageKeyByGo(isPreset ? GameSetting::gameSpeedName.at(index) : "customize",
                                   GameSpeedText->Object());
}

void GameSettingSwitchCamera::Awake() {
    // A click changes only the mark and the shared index; the stored camera stays until the
    // confirm button is used.
    cameras.Connect(this, [this](int index) { cameras.Mark(GameSetting::Instance()->CurrentCameraIndex = index); });
    ConfirmBtn->onClick.Connect(this, [] {
        const auto panel = GameSetting::Instance();
        Settings::SetGameCarSpeed(
            static_cast<float>(ItemConstData::CarSpeed.at(SpeedIndexFor(panel->CurrentCameraIndex))));
        DataManager::SetPlayerCameraIndex(panel->CurrentCameraIndex);
        panel->CloseCurrenSettingPage();
    });
}

void GameSettingSwitchCamera::OnEnable() {
    for (int i = 0; i < std::ssize(DefaultIcon); ++i)
        DefaultIcon[i]->SetActive(i == DataManager::Run().PlayerCameraDefalutIndex);
}

}  // namespace hm
