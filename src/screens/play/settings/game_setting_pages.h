#pragma once

#include "screens/play/settings/choice_row.h"

namespace hm {

class Slider;
class Text;

/// The page on which the car's speed is chosen.
class GameSettingCarSpeed final : public Component {
public:
    ChoiceRow presets;
    Ref<SceneObject> LockImg;  ///< Over the top speed, which takes a car with that skill.
    Ref<Button> ConfirmBtn;

    void SetGameCarSpeedData();
    /// The steering factor of a sensitivity, on this device's platform.
    static float CalcGameSpeed(float sensitivity);

    void Awake() override;
    void OnEnable() override;

private:
    int selectBtn_ = 1;
};

/// The page on which the steering's sensitivity is chosen: three presets, and a fourth choice for any other value.
class GameSettingSensitivity final : public Component {
public:
    ChoiceRow presets;
    Ref<Slider> GameSpeedSlider;
    Ref<Text> GameSpeedText;  ///< The name of the choice marked, which the confirm button stores.
    Ref<Button> ConfirmBtn;

    void SetGameSentivityData(float sensitivity);

    void Awake() override;

private:
    void Set(int index);

    int selectBtn_ = 1;
};

/// The page on which the camera is chosen.
class GameSettingSwitchCamera final : public Component {
public:
    ChoiceRow cameras;
    std::vector<Ref<SceneObject>> DefaultIcon;  ///< One for each camera.
    Ref<Button> ConfirmBtn;

    void SetSelectFrameActiveByIndex(int index) const { cameras.Mark(index); }

    void Awake() override;
    void OnEnable() override;
};

}  // namespace hm
