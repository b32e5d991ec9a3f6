#pragma once

#include <array>

#include "engine/scene/component.h"

namespace hm {

class Button;
class Text;

/// Logs its distance from the car in every frame.
class cameratest final : public Component {
public:
    Ref<SceneObject> car;

    void Update() override;
};

/// Shows the next of six cars at each click.
class switchCar final : public Component {
public:
    std::array<Ref<SceneObject>, 6> cars;
    Ref<Button> switchButton;
    std::size_t currentCarId = 0;

    void Start() override;
};

/// Lets the cube leap to its parent's origin when E is pressed.
class Jump final : public Component {
public:
    Ref<SceneObject> cube;
    float power = 1;  ///< The leap's height.
    float duration = 1;

    void Update() override;
};

/// On a button with the child "Text": makes the effects "0" to "6" the hit sound in turn.
class SwitchSoundEffect final : public Component {
public:
    int index = 0;

    void SwitchSoundEffectFuc();
    void Start() override;
};

}  // namespace hm
