#pragma once

#include "engine/math/vector.h"
#include "engine/ui/canvas/ui_component.h"

namespace hm {

class Graphic;

/// On a frame: swings a text that is too wide for it back and forth between its two ends.
class ComMarquee final : public UiComponent {
public:
    Ref<Graphic> graphic;
    float padding = 0;  ///< How far the text travels beyond each end.
    float speed = 1;    ///< Units a frame.

    void JudgeNeedMove();

    void Start() override;
    void Update() override;

private:
    bool needMove_ = false;
    float maxDelta_ = 0;
    float direction_ = -1;
    Vec2 oriPos_{0};
};

}  // namespace hm
