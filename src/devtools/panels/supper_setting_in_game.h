#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hm {

class Button;
class InputField;
class Text;

/// Tunes the steering and the shaking of the car in the loaded level, and the player's timing offset.
class SupperSettingInGame final : public Component {
public:
    static constexpr int lineCount = 17;

    /// One of each for every line.
    std::vector<Ref<Text>> texts;
    std::vector<Ref<InputField>> inputfields;
    /// They raise and lower the timing offset.
    Ref<Button> jiabtn, jianbtn;
    Ref<Text> changeTimeText;

    /// Applies every line and empties its input.
    void Init();
    /// Applies the line's input, if there is any, and shows the value in force. Vectors are typed as "x,y,z".
    void EnsureButton(int line);

    void OnEnable() override { Init(); }
    void Start() override;

private:
    void MoveChangeTime(float seconds);
};

}  // namespace hm
