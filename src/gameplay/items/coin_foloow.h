#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// On a coin of the song's coin group: once the group has been paid, its first child flies into the car.
class CoinFoloow final : public Component {
public:
    float coinSpeed = 0;
    /// How near to the car it is taken.
    float AdsrobDistance = 0;

    void Update() override;
};

}  // namespace hm
