#pragma once

#include "engine/scene/component.h"

namespace hm {

class SplineFollower;

/// On the child of a spline follower: gives that follower the speed of the object "move", and eases its own local x
/// towards the sideways offset of `target`. The developer key U lifts it.
class CameraFlow final : public Component {
public:
    Ref<SplineFollower> target;
    /// The smoothing rate.
    float t = 1;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Ref<SplineFollower> sf_;
};

/// Keeps its child "Waveform_Bass" at its own position.
class CameraFollow final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<SceneObject> waveform_;
};

}  // namespace hm
