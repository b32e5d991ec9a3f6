#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace hm {

/// The flight of one sprite, in real time: it pops up near its start, moves to its end, and shrinks away.
class SpriteParticleAnim final : public Component {
public:
    float speed = 2;
    float randomRangeSpeedFactor = 0.6f;
    int randomRangePositionFactor = 1;

    /// Takes the present scale as the sprite's size in flight.
    void Init();
    /// Shows only the child of that index.
    void SetSprite(int type);
    /// The last argument scales how far the pop and the end stray.
    void StartAnim(const Vec3& start, const Vec3& end, float randomPositionRangeFactor);
    void Hide();

    void Update() override;

private:
    enum class Phaze { scaleUp, move, scaleDown };

    void ScaleUp(float step);
    void Travel(float step);
    void ScaleDown(float step);

    Vec3 start_{0}, popPoint_{0}, end_{0}, targetPos_{0};
    Vec3 restScale_{1};
    Quat myRandomRot_ = noRotation;
    float currentSpeed_ = 2;
    float factor_ = 0;
    Phaze animPhaze_ = Phaze::scaleUp;
};

}  // namespace hm
