#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class Text;

/// Shows the frame rate of the game clock as one large number, five times a second.
class FrameRateManager final : public Component, public SceneInstance<FrameRateManager> {
public:
    Ref<Text> label;
    Color textColor = Colors::white;
    int guiFontSize = 50;
    float count = 0;  ///< The last rate measured.

    void Awake() override { BecomeInstance(); }
    void OnEnable() override;

private:
    Task Measure();
};

}  // namespace hm
