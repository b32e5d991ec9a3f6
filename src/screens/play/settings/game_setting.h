#pragma once

#include <array>
#include <optional>

#include "framework/singletons/scene_instance.h"
#include "screens/play/settings/choice_row.h"

namespace hm {

class GameSettingCarSpeed;
class GameSettingSensitivity;
class GameSettingSwitchCamera;
class Text;

/// The language key of the name of a sensitivity: that of its preset, or "customize" for any other value.
const char* SensitivityName(float sensitivity);

/// The play board's settings panel, with its pages for speed, camera and sensitivity. Its own object stays active.
class GameSetting final : public Component, public SceneInstance<GameSetting> {
public:
    /// In the order of the trays.
    enum class Page { CarSpeed, SwitchCamera, Sensitivity };

    Ref<SceneObject> GameSettingPanel;
    ChoiceRow trays;
    Ref<GameSettingCarSpeed> GameSpeedPanel;
    Ref<GameSettingSwitchCamera> SwitchCameraPanel;
    Ref<GameSettingSensitivity> GameSensitivityPanel;
    Ref<Button> DefaultBtn, ConfirmBtn, BackBtn, AlphaReturnBtn;
    Ref<Text> GameSpeedText;  ///< The sensitivity page's caption.

    /// The keys of the names of the sensitivity's presets, in their order.
    static constexpr std::array<const char*, 3> gameSpeedName{"low", "medium", "high"};

    /// The camera chosen here or on the settings board; the camera page stores it on its confirm, the board at once.
    int CurrentCameraIndex = 0;

    void OpenOnSpeedPage();
    void ShowPage(Page page);
    /// Also hides or brings back the widgets that the panel covers.
    void SetGameSettingPanelActive(bool active);
    void CloseCurrenSettingPage();
    /// Puts away the widgets of the wait for the tap and opens the panel on the camera page.
    void CameraAdjustmentFunc();
    /// Names the stored sensitivity in the caption.
    void RefreshGameSettingPanelData();
    void SetGameSpeedPanelActive(bool active);
    /// Gives the player the steering factor of that sensitivity.
    static void ApplySensitivity(float sensitivity);

    void DefaultFunc();
    void ConfirmFunc();
    void BackFunc();

    void Awake() override { BecomeInstance(); }
    void Start() override;

private:
    void HideSettingSelectItem();

    /// The sensitivity that the default button has set, until the panel is confirmed or left.
    std::optional<float> TempGameSpeedValue_;
};

}  // namespace hm
