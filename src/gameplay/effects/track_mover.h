#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace hm {

class Camera;
class ParticleSystem;
class TrailRenderer;

/// What a `TrackMover` flies to: an element of the interface, or an object of the scene.
enum class EndType { UI_TF, Scene_TF };

/// The homing flight of a collected crown. It is on a pooled particle system whose first child is a trail.
class TrackMover final : public Component {
public:
    /// The layer that the effect camera does not draw.
    static constexpr int hiddenLayer = 10;

    /// The object that flies.
    Ref<SceneObject> startTransform;
    // Units a second, and their change in a second.
    float moveVelocity = 0;
    float maxVelocity = 0;
    float minVelocity = 0;
    float acceleration = 0;
    /// Degrees a second.
    float rotateVelocity = 360;
    EndType endType = EndType::UI_TF;
    /// The camera in whose space the flight ends.
    Ref<Camera> mCamera;
    /// Called when the flight has ended and the object is back in its pool.
    std::function<void()> destroyEvent;
    /// Added to the target's screen point; z is the depth in front of `mCamera`.
    Vec3 screenDelta{0, 0, 10};
    float maxSize = 0.2f;

    /// The component's own `endType` decides, not the argument.
    void StartMove(const Ref<SceneObject>& target, EndType type = EndType::UI_TF);
    void Finish();

    void Awake() override;
    void OnEnable() override { isStart_ = false; }
    void Update() override;

private:
    Vec3 PointOverInterface(const SceneObject& target) const;
    Task ShowTrail();
    void SetTrail(int layer, float seconds);
    void SetParticleSize(float size);

    Ref<ParticleSystem> renderer_;
    Ref<TrailRenderer> trail_;
    float trailTime_ = 0;
    bool isStart_ = false;
    Vec3 endPos_{0};
    float currentVelocity_ = 0;
    float lastDistance_ = 0;
    float changePointSizeDis_ = 0;
    float startAngle_ = 0;
};

}  // namespace hm
