/*
 * Once a frame, in the visuals phase, takes the view of the leading virtual camera into the space
 * of the object's parent, blends it with the view shown before if the lead has changed, and writes
 * it to the object and its Camera. With no leader, the last placement stays.
 */
#include "engine/camera_rig/camera_director.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace hm {

void CameraDirector::Awake() {
    App().At(Phase::Visuals).Connect(this, &CameraDirector::Place);
}

void CameraDirector::Place() {
    const Ref<VirtualCamera> leading = VirtualCamera::Leading();
    if (!IsLive() || !leading) return;
    if (leading != leading_) {
        // Starts from the view last shown, even halfway through another blend, so nothing jumps.
        // When leading_ is empty, as for the first leader, the view cuts over.
        blendFrom_ = shown_;
        blendSecondsLeft_ = leading_ ? blendSeconds : 0;
        leading_ = leading;
    }

    shown_ = ViewOf(*leading);
    blendSecondsLeft_ -= Time::Delta();
    if (blendSecondsLeft_ > 0) {
        const float t = Eased(Ease::InOutSine, 1 - blendSecondsLeft_ / blendSeconds);
        shown_ = {Lerp(blendFrom_.position, shown_.position, t), Slerp(blendFrom_.rotation, shown_.rotation, t),
                  Lerp(blendFrom_.fieldOfView, shown_.fieldOfView, t)};
    }

    Object().SetLocalPosition(shown_.position);
    Object().SetLocalRotation(shown_.rotation);

    Camera& camera = *Object().Get<Camera>();
    camera.fieldOfView = shown_.fieldOfView;
    if (camera.Aspect() < minAspect) {
        // Keeps the width seen at minAspect: at half that aspect, 60 degrees become about 98.
        const float halfHeight = std::tan(glm::radians(shown_.fieldOfView / 2)) * minAspect / camera.Aspect();
        camera.fieldOfView = 2 * glm::degrees(std::atan(halfHeight));
    }
}

CameraDirector::View CameraDirector::ViewOf(const VirtualCamera& camera) const {
    View view{camera.Object().Position(), camera.Aim(), camera.fieldOfView};
    if (const Ref<SceneObject> rig = Object().Parent()) {
        view.position = rig->InverseTransformPoint(view.position);
        view.rotation = glm::inverse(rig->Rotation()) * view.rotation;
    }
    return view;
}

}  // namespace hm
