#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

class Camera;

/// Switches the two car cameras of the home screens.
class CameraManager final : public Component, public FoundInstance<CameraManager> {
public:
    /// Films the showroom's car.
    Ref<Camera> cameraCar;
    /// Films the result board's car.
    Ref<Camera> jiesuanCamera;

    void ShowCameraCar(bool show);
    void ShowJieSuanCameraCar(bool show);
};

}  // namespace hm
