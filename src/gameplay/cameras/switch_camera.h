#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

/// On the play camera: places it, the background and the speed lines for the track and the chosen camera.
class SwitchCamera final : public Component, public SceneInstance<SwitchCamera> {
public:
    /// The camera's child "SpeedLine".
    Ref<SceneObject> SpeedLine;

    /// Applies the preset of the stored camera index, whatever the argument says.
    void SwitchCameraFunc(int cameraIndex = 0);
    /// The car picker leaves the camera where it is.
    void JoinSwitchCarPanel() {}
    void ExitSwitchCarPanel() {}

    void Awake() override;
    void Start() override { SwitchCameraFunc(); }

private:
    void ApplyPreset(int index);
};

}  // namespace hm
