#pragma once

#include <array>
#include <map>

#include "framework/boards/window.h"
#include "screens/home/settings/ui_setting_item.h"

namespace hm {

/// The settings board, and the keeper of the player's sound switches and play settings.
class Settings final : public Window<Settings> {
public:
    /// Low, medium and high.
    static constexpr std::array GameSettingSentivity{0.0f, 0.3f, 0.5f};
    /// Low, medium, high and top speed.
    static constexpr std::array GameSettingCarSpeed{12.0f, 18.0f, 20.0f, 22.0f};

    Ref<SceneObject> ItemRoot;  ///< The rows lie below it.
    /// Raised by every eighth tap on the version row.
    Signal<> onDebugConsoleAsked;

    WndName Name() const override { return WndName::settings; }

    // Reading a switch also brings the `SoundManager` in line with it.
    static bool Sounds();
    static bool Music();
    static bool Vibrate();
    static bool SoundEffect();
    static bool HittingSound();
    static void SetSounds(bool on);
    static void SetMusic(bool on);
    static void SetVibrate(bool on);
    static void SetSoundEffect(bool on);
    static void SetHittingSound(bool on);

    static float GameCarSpeed();
    /// Rebuilds the road of a loaded level.
    static void SetGameCarSpeed(float speed);
    static float GameSentivity();
    static void SetGameSentivity(float sensitivity);
    /// The steering factor of a sensitivity.
    static float CalcGameSentivity(float sensitivity);
    static std::string Language();

    void UpdateStates();
    /// Empty when the board has no such row; the three setters then do nothing.
    Ref<UISettingItem> GetItem(SettingItemType type) const;
    void SetItemState(SettingItemType type, int state) const;
    void SetItemActive(SettingItemType type, bool active) const;
    void SetItemText(SettingItemType type, std::string text) const;
    void OnClickItemAction(SettingItemType type);

    /// Wraps the play board's camera choice and redraws. It stores nothing.
    void SwitchCamera();
    void SetQuality(bool change);
    void UnlockAllLevels();

    void Start() override;

private:
    void OnShow() override { UpdateStates(); }
    void Flip(bool (*read)(), void (*write)(bool));
    void ShowQualityAdjust();
    void ChooseNextCamera();

    std::map<SettingItemType, Ref<UISettingItem>> SettingItems_;
    int debugCounter_ = 0;
};

}  // namespace hm
