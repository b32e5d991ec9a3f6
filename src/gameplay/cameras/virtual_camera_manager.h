#pragma once

#include "framework/singletons/scene_instance.h"
#include "gameplay/cameras/intro_dolly_cart.h"

namespace hm {

class VirtualCamera;

/// Chooses which virtual camera films the run, and starts the run when the run-in has ended. Each list has one entry
/// for each camera that the player can choose.
class VirtualCameraManager final : public Component, public SceneInstance<VirtualCameraManager> {
public:
    /// Where the run-in ends: the view of the run itself.
    std::vector<Ref<VirtualCamera>> CMEnd;
    /// The view before and during the run-in.
    std::vector<Ref<VirtualCamera>> CMFollow;
    std::vector<Ref<VirtualCamera>> CMFever;
    std::vector<Ref<IntroDollyCart>> DollyCart;

    /// Puts the chosen follow camera ahead of the others.
    void SetPriority();
    void SetLookatTarget(const Ref<SceneObject>& target);
    /// Aims at the car and then sets the priorities, if the active scene is a track and has a car.
    void SetLookatTarget();
    void SetFeverCameraPriority(int priority);
    void SetEndPriority();
    /// Ends the run-in; the run starts half a second later.
    void CompelteTrack();
    void delayStartGameplay();

    void Awake() override;
    void Start() override { SetPriority(); }
    void FixedUpdate() override;

private:
    float tempLength_ = 0;  // The cart's position at the previous fixed step.
    bool isCallBack_ = false;
};

}  // namespace hm
