#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

/// The play camera's rig: it follows the car part of the way across the road, and slides the background in.
class CameraNew final : public Component, public SceneInstance<CameraNew> {
public:
    Ref<SceneObject> car;
    /// The smoothing rates of the follow and the fever anchors.
    float speed = 1;
    float feverSpeed = 1;
    /// The anchors that the virtual cameras hang from, by camera index.
    std::vector<Ref<SceneObject>> CMFoloowTransform;
    std::vector<Ref<SceneObject>> CMFeverTransform;
    Ref<SceneObject> GameBg;

    /// Looks the car up by its tag.
    void InitCar();
    void SetGameBgActive(bool active);
    static void testSwitchCamera();

    void Awake() override { BecomeInstance(); }
    void LateUpdate() override;
};

}  // namespace hm
