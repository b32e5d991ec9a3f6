#pragma once

#include <optional>

#include "framework/singletons/scene_instance.h"
#include "screens/play/settings/choice_row.h"

namespace hm {

class GameSettingCarSpeed;
class GameSettingSensitivity;
class GameSettingSwitchCamera;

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

    /// The camera chosen here or on the settings board; the camera page stores it on its confirm, the board at once.
    int CurrentCameraIndex = 0;

    void OpenOnSpeedPage();
    void ShowPage(Page page);
    /// Also hides or brings back the widgets that the panel covers.
    void SetGameSettingPanelActive(bool active);
    void CloseCurrenSettingPage();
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
