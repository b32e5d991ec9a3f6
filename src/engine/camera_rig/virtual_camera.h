#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace hm {

/// A point of view that a `CameraDirector` can give the real camera.
class VirtualCamera final : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// What to aim at; without it, the camera looks where its object does.
    Ref<SceneObject> lookAt;
    /// The point aimed at, from the target and in the axes of the world.
    Vec3 lookAtOffset{0};

    void SetPriority(int priority);

    /// Where the camera looks, in the world.
    Quat Aim() const;

    /// The live camera of highest priority, and among equals the one that got there last; empty when there is none.
    static Ref<VirtualCamera> Leading();

    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 0;
};

}  // namespace hm
