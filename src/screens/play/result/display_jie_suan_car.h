#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

/// Holds the car that the result board shows.
class DisplayJieSuanCar final : public Component, public SceneInstance<DisplayJieSuanCar> {
public:
    Ref<SceneObject> CarPos;
    float CarMoveDurTime = 0.5f;

    /// Has the showroom model of that car drive in.
    void DisplayCarById(int carid);
    void ClearCarPosChild();

    void Awake() override { BecomeInstance(); }
};

}  // namespace hm
