/*
 * Opens, fills and closes the in-run settings panel, showing one page at a time. A tray or an
 * opening method leads to ShowPage, which hides all pages, loads the chosen one from stored or
 * pending values and then activates it. The default button holds a sensitivity as pending and
 * tries it on the player; confirming writes it to Settings, while going back applies the stored
 * camera and sensitivity again. The pages end through CloseCurrenSettingPage, so each page's
 * confirm also runs the panel's own.
 */
#include "screens/play/settings/game_setting.h"

#include "content/audio/sound_effect_manager.h"
#include "content/localisation/localization_text.h"
#include "data/data_signals.h"
#include "data/state/data_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/cameras/switch_camera.h"
#include "gameplay/player/player_controller.h"
#include "screens/home/settings/settings.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/settings/game_setting_pages.h"

namespace hm {
namespace {

void ApplyStoredCamera() {
    if (const auto camera = SwitchCamera::Instance()) camera->SwitchCameraFunc(DataManager::PlayerCameraIndex());
}

}  // namespace

const char* SensitivityName(float sensitivity) {
    const auto& presets = Settings::GameSettingSentivity;
    // The comparison is exact, so a value even slightly off a preset counts as customised. The
    // names are looked up by the preset's position, so there must be a name for each preset.
    const auto preset = std::ranges::find(presets, sensitivity);
    return preset == presets.end() ? "customize" : GameSetting::gameSpeedName.at(preset - presets.begin());
}

void GameSetting::Start() {
    trays.Connect(this, [this](int tray) {
        SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::click);
        ShowPage(static_cast<Page>(tray));
    });
    DefaultBtn->onClick.Connect(this, &GameSetting::DefaultFunc);
    ConfirmBtn->onClick.Connect(this, &GameSetting::ConfirmFunc);
    for (const auto& button : {BackBtn, AlphaReturnBtn}) button->onClick.Connect(this, &GameSetting::BackFunc);
    DataSignals::Instance().CameraIndexSet.Connect(
        this, [this](int index) { SwitchCameraPanel->SetSelectFrameActiveByIndex(index); });
    CurrentCameraIndex = 0;
    if (const auto settings = Settings::Instance()) settings->SwitchCamera();
}

void GameSetting::OpenOnSpeedPage() {
    SetGameSettingPanelActive(true);
    ShowPage(Page::CarSpeed);
}

void GameSetting::SetGameSettingPanelActive(bool active) {
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(!active);
    // A pending default is dropped on opening, not on closing, so one left behind by the back
    // button can't reach the next visit's confirm.
    if (active) TempGameSpeedValue_.reset();
    GameSettingPanel->SetActive(active);
}

void GameSetting::ShowPage(Page page) {
    // Hiding every page first takes even the page already open from inactive to active again, so
    // its OnEnable work is repeated.
    HideSettingSelectItem();
    trays.Mark(static_cast<int>(page));
    switch (page) {
        case Page::CarSpeed: GameSpeedPanel->SetGameCarSpeedData(); return GameSpeedPanel->Object().SetActive(true);
        case Page::SwitchCamera:
            CurrentCameraIndex = DataManager::PlayerCameraIndex();
            SwitchCameraPanel->SetSelectFrameActiveByIndex(CurrentCameraIndex);
            return SwitchCameraPanel->Object().SetActive(true);
        case Page::Sensitivity:
            // A pending default takes precedence over the stored value, so the page agrees with
            // the default button before anything is confirmed.
            GameSensitivityPanel->SetGameSentivityData(TempGameSpeedValue_.value_or(Settings::GameSentivity()));
            return GameSensitivityPanel->Object().SetActive(true);
    }
}

void GameSetting::HideSettingSelectItem() {
    GameSpeedPanel->Object().SetActive(false);
    SwitchCameraPanel->Object().SetActive(false);
    GameSensitivityPanel->Object().SetActive(false);
}

// A page's confirm button stands in the place of the panel's, so it does that one's work too.
void GameSetting::CloseCurrenSettingPage() {
    ConfirmFunc();
    HideSettingSelectItem();
    GameplayWnd::Instance()->SetGamePlayWaitInputActive(true);
}

void GameSetting::CameraAdjustmentFunc() {
    GameplayWnd::Instance()->SetGamePlayWaitInputActive(false);
    GameSettingPanel->SetActive(true);
    ShowPage(Page::SwitchCamera);
}

void GameSetting::RefreshGameSettingPanelData() {
    GlobalFunc::SetLanguageKeyByGo(SensitivityName(Settings::GameSentivity()), GameSpeedText->Object());
}

void GameSetting::SetGameSpeedPanelActive(bool active) {
    GameSpeedPanel->Object().SetActive(active);
}

void GameSetting::ApplySensitivity(float sensitivity) {
    // Without a player nothing is applied; the stored setting is not touched here in either case.
    if (const auto player = PlayerController::Instance()) player->MoveRate = Settings::CalcGameSentivity(sensitivity);
}

void GameSetting::DefaultFunc() {
    TempGameSpeedValue_ = Settings::GameSettingSentivity[1];
    CurrentCameraIndex = 0;
    ApplyStoredCamera();
    ApplySensitivity(*TempGameSpeedValue_);
    SwitchCameraPanel->SetSelectFrameActiveByIndex(CurrentCameraIndex);
    GameSensitivityPanel->SetGameSentivityData(*TempGameSpeedValue_);
}

void GameSetting::ConfirmFunc() {
    Settings::Instance()->SwitchCamera();
    // Sensitivity is written only when the default button has left a value, so a plain confirm
    // keeps the stored one.
    if (TempGameSpeedValue_) Settings::SetGameSentivity(*TempGameSpeedValue_);
    SetGameSettingPanelActive(false);
}

void GameSetting::BackFunc() {
    ApplyStoredCamera();
    ApplySensitivity(Settings::GameSentivity());
    SetGameSettingPanelActive(false);
}

}  // namespace hm
