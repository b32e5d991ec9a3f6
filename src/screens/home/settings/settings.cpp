/*
 * Keeps the player's settings in stored preferences and shows them as rows. A row's click reaches
 * `OnClickItemAction`, which flips a switch, opens another board or changes a value, and
 * `UpdateStates` then redraws the rows from what is stored. The sound switches also live in
 * `SoundManager`, and `Switch` ties each stored key to its flag there. Reading a switch writes
 * that flag, so a redraw also brings the manager in line.
 */
#include "screens/home/settings/settings.h"

#include "content/audio/sound_manager.h"
#include "content/localisation/language_manager.h"
#include "data/state/data_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/core/screen.h"
#include "engine/host/device.h"
#include "framework/boards/window_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/songs/level_wnd.h"
#include "screens/play/settings/game_setting.h"

namespace hm {
namespace {

constexpr int tapsForDebugConsole = 8;
constexpr int cameraCount = 3;
constexpr float defaultSensitivity = 0.3f;

/// A stored switch and the sound manager's copy of it.
struct Switch {
    // The preference key. Changing it would lose the player's stored choice and bring back the
    // default.
    const char* key;
    bool SoundManager::*flag;
    void (SoundManager::*flip)();

    // A key that was never stored counts as 1, so a new player starts with the switch on. The
    // assignment inside the expression is what updates the manager.
    bool Read() const { return (*SoundManager::Instance()).*flag = GameDataManager::PlayerPrefsGetInt(key, 1) == 1; }

    /// False when the switch stood that way already.
    bool Write(bool on) const {
        SoundManager& sound = *SoundManager::Instance();
        // The comparison is with the manager's flag, not the stored value, so read the switch
        // first if the two may differ. It also guards the flip, which takes no target value and
        // must not run when the switch already stands right.
        if (sound.*flag == on) return false;
        (sound.*flip)();
        GameDataManager::PlayerPrefsSetInt(key, on ? 1 : 0);
        return true;
    }
};

constexpr Switch sounds{"sfx_on", &SoundManager::sfx_on, &SoundManager::SwitchSfxState};
constexpr Switch music{"music_on", &SoundManager::music_on, &SoundManager::SwitchMusicState};
constexpr Switch vibration{"vibrate_on", &SoundManager::vibrate_on, &SoundManager::SwitchVibrateState};
constexpr Switch effects{"soundEffect_on", &SoundManager::soundEffect_on, &SoundManager::SwitchSoundEffectState};
constexpr Switch hitSound{"hittingSound_on", &SoundManager::hittingSound_on, &SoundManager::SwitchHittingSoundState};

void PlayButtonSound() {
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
}

void OpenBoard(WndName board) {
    PlayButtonSound();
    WindowManager::Instance()->SwitchBoard(board);
}

}  // namespace

bool Settings::Sounds() {
    return sounds.Read();
}
bool Settings::Music() {
    return music.Read();
}
bool Settings::Vibrate() {
    return vibration.Read();
}
bool Settings::SoundEffect() {
    return effects.Read();
}
bool Settings::HittingSound() {
    return hitSound.Read();
}

void Settings::SetSounds(bool on) {
    sounds.Write(on);
}
void Settings::SetVibrate(bool on) {
    vibration.Write(on);
}
void Settings::SetSoundEffect(bool on) {
    effects.Write(on);
}
void Settings::SetHittingSound(bool on) {
    hitSound.Write(on);
}

void Settings::SetMusic(bool on) {
    // `Write` reports a real change, so setting the same value twice does not start or stop the
    // level music again.
    if (music.Write(on)) on ? LevelWnd::Instance()->EnableMusic() : LevelWnd::Instance()->DisableMusic();
}

float Settings::GameCarSpeed() {
    return GameDataManager::PlayerPrefsGetFloat("GameCarSpeed",
                                                Global<Device>().platform == Platform::Android ? 14 : 15);
}

void Settings::SetGameCarSpeed(float speed) {
    // With no player there is no road to rebuild, and only the preference changes.
    if (const auto player = PlayerController::Instance()) {
        player->sf->followSpeed = speed;
        SpawSpline::Instance()->InitSpline();
        SpawSpline::Instance()->ClearTempScList();
    }
    GameDataManager::PlayerPrefsSetFloat("GameCarSpeed", speed);
}

float Settings::GameSentivity() {
    // Earlier versions kept it under another key.
    const float earlier = GameDataManager::PlayerPrefsGetFloat("GameSpeed", defaultSensitivity);
    if (earlier == 0 || earlier == 0.5f) SetGameSentivity(earlier);
    return GameDataManager::PlayerPrefsGetFloat("GameSentivity", defaultSensitivity);
}

void Settings::SetGameSentivity(float sensitivity) {
    GameDataManager::PlayerPrefsSetFloat("GameSentivity", sensitivity);
}

float Settings::CalcGameSentivity(float sensitivity) {
    // An iPhone counts as having few pixels whatever its width; other devices do so below 1080.
    const bool fewPixels = Global<Device>().platform == Platform::IPhone || Screen::Width() < 1080;
    // A sensitivity of 0.3 gives 0.3 * 6 + 2 = 3.8, or about 6.99 with few pixels. Even 0 gives 2,
    // so the steering never goes dead.
    return (sensitivity * 6 + 2) * (fewPixels ? 1.84f : 1);
}

std::string Settings::Language() {
    return LanguageManager::usedLanguage();
}

void Settings::Start() {
    // The row captions are translated text, so a new language needs a redraw.
    LanguageManager::LanguageChanged().Connect(this, &Settings::UpdateStates);
    for (const auto& row : ItemRoot->GetAllInChildren<UISettingItem>()) {
        // The first row of a type wins. A second one is neither connected nor updated later.
        if (SettingItems_.try_emplace(row->settingType, row).second)
            row->clickAction.Connect(this, &Settings::OnClickItemAction);
    }
    UpdateStates();
}

void Settings::UpdateStates() {
    using Row = SettingItemType;
    const std::pair<Row, bool> switches[] = {{Row::Sound, Sounds()},
                                             {Row::Music, Music()},
                                             {Row::Vibrate, Vibrate()},
                                             {Row::SoundEffect, SoundEffect()},
                                             {Row::HittingSound, HittingSound()},
                                             {Row::Quality, DataManager::QuailtyAdjust()}};
    // State 0 is the picture for on and state 1 the one for off, so the order of a row's
    // `showObjectList` matters.
    for (const auto& [row, on] : switches) SetItemState(row, on ? 0 : 1);

    SetItemText(Row::Languages, LanguageManager::ValidateText(LanguageManager::GetNatvieLangName(Language())));
    const int camera = DataManager::PlayerCameraIndex();
    // The index counts from 0 but the text keys from 1: index 0 uses "Default", 1 uses "camera2"
    // and 2 uses "camera3".
    const std::string cameraKey = camera == 0 ? "Default" : fmt::format("camera{}", camera + 1);
    SetItemText(Row::SwitchCamera, LanguageManager::GetValidatedString(cameraKey));
}

Ref<UISettingItem> Settings::GetItem(SettingItemType type) const {
    const auto found = SettingItems_.find(type);
    return found == SettingItems_.end() ? nullptr : found->second;
}

void Settings::SetItemState(SettingItemType type, int state) const {
    if (const auto row = GetItem(type)) row->SetState(state);
}

void Settings::SetItemActive(SettingItemType type, bool active) const {
    if (const auto row = GetItem(type)) row->SetActivate(active);
}

void Settings::SetItemText(SettingItemType type, std::string text) const {
    if (const auto row = GetItem(type)) row->SetStringText(std::move(text));
}

void Settings::OnClickItemAction(SettingItemType type) {
    using Row = SettingItemType;
    switch (type) {
        case Row::Sound: return Flip(Sounds, SetSounds);
        case Row::Music: return Flip(Music, SetMusic);
        case Row::Vibrate: return Flip(Vibrate, SetVibrate);
        case Row::SoundEffect: return Flip(SoundEffect, SetSoundEffect);
        case Row::HittingSound: return Flip(HittingSound, SetHittingSound);
        case Row::Rateus: return PopWnd::Instance()->ShowPopWndRateUs();
        case Row::Languages: return OpenBoard(WndName::languages);
        case Row::AboutUs: return OpenBoard(WndName::aboutus);
        case Row::AdjustmentMusic: return OpenBoard(WndName::adjustMusic);
        case Row::Quality: return ShowQualityAdjust();
        case Row::SwitchCamera: return ChooseNextCamera();
        case Row::Version:
            // Runs from 0 to 7 and is back at 0 on the eighth tap. Hiding the board does not reset
            // it, so the taps may be spread over several visits.
            debugCounter_ = (debugCounter_ + 1) % tapsForDebugConsole;
            if (debugCounter_ == 0) onDebugConsoleAsked.Emit();
            return;
        // Types without a case, such as `Share` or `Privacy`, ignore the tap.
        default: return;
    }
}

void Settings::Flip(bool (*read)(), void (*write)(bool)) {
    PlayButtonSound();
    // The read runs before the write and refreshes the manager's flag, so `Write` compares with
    // the stored state and does not take the flip for a repeat.
    write(!read());
    UpdateStates();
}

void Settings::SwitchCamera() {
    // `UpdateStates` shows the stored camera, not this one, so a caller that wants the row to
    // change must store the index first.
    GameSetting::Instance()->CurrentCameraIndex %= cameraCount;
    Log::Info("保存相机index{}", DataManager::PlayerCameraIndex());
    UpdateStates();
}

// The row shows the stored camera, so its tap stores the next one: otherwise the tap would change nothing.
void Settings::ChooseNextCamera() {
    // Steps on from the stored index and wraps: 0, 1, 2, then 0 again. The wrap in `SwitchCamera`
    // then leaves the value as it is.
    GameSetting::Instance()->CurrentCameraIndex = (DataManager::PlayerCameraIndex() + 1) % cameraCount;
    DataManager::SetPlayerCameraIndex(GameSetting::Instance()->CurrentCameraIndex);
    SwitchCamera();
}

void Settings::ShowQualityAdjust() {
    // Turning the option off needs no confirmation; only turning it on asks first.
    if (DataManager::QuailtyAdjust()) return SetQuality(true);
    const Ref<Settings> self = this;
    PopWnd::Instance()->SettingTipsWndOpen([self] { self->SetQuality(true); }, [self] { self->SetQuality(false); });
}

void Settings::SetQuality(bool change) {
    // `change` says whether to toggle, not which value to store. With the option on, true stores
    // off; false stores the present value again, which is how cancelling leaves it alone.
    DataManager::SetQuailtyAdjust(DataManager::QuailtyAdjust() != change);
    UpdateStates();
}

void Settings::UnlockAllLevels() {
    PlayButtonSound();
    GameDataManager::UnlockAllLevels();
}

}  // namespace hm
