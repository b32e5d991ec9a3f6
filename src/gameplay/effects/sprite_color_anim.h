#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace hm {

class SpriteRenderer;

/// Fades the sprite on its object in and out, in real time.
class SpriteColorAnim final : public Component {
public:
    bool hideAtAwake = false;
    float speed = 4;

    void Show();
    void Hide();

    void Awake() override;
    void Update() override;

private:
    Ref<SpriteRenderer> sr_;
    Color shownColor_;
    Color currentColor_ = Colors::clear;
    bool show_ = false;
};

}  // namespace hm
