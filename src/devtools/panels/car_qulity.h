#pragma once

#include "devtools/panels/back_door_manager.h"

namespace hm {

/// Hides a new car while the command panel says so.
class CarQulity final : public Component {
public:
    Ref<SceneObject> Car;

    void Start() override {
        const auto panel = BackDoorManager::Instance();
        if (panel && panel->car.value == BackDoorManager::ShowCar::hide) Car->SetActive(false);
    }
};

}  // namespace hm
