#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace hm {

class Text;

/// A text that rises in real time, fades during the second half of its way, and hides itself.
class ParticlesText final : public Component {
public:
    Vec3 translateSpeed{0, 80, 0};
    /// The share of its life that passes in a second.
    float currentSpeed = 0.5f;

    void Init();
    /// Starts over, however far an earlier showing has come.
    void Show(const Vec3& position, const std::string& msg, Color col);
    void Hide();

    void Update() override;

private:
    Ref<Text> text_;
    Color startColor_;
    float factor_ = 0;
};

}  // namespace hm
