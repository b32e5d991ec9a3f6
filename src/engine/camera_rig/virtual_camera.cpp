#include "engine/camera_rig/virtual_camera.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

/// The live virtual cameras, in the order in which they were enabled or last changed their priority.
struct Queue {
    std::vector<Ref<VirtualCamera>> cameras;
};

}  // namespace

void VirtualCamera::SetPriority(int priority) {
    if (std::exchange(priority_, priority) == priority || !IsLive()) return;
    OnDisable();
    OnEnable();
}

Quat VirtualCamera::Aim() const {
    return lookAt ? LookRotation(lookAt->Position() + lookAtOffset - Object().Position()) : Object().Rotation();
}

Ref<VirtualCamera> VirtualCamera::Leading() {
    Ref<VirtualCamera> leading;
    for (const auto& camera : Global<Queue>().cameras) {
        if (!leading || camera->priority_ >= leading->priority_) leading = camera;
    }
    return leading;
}

void VirtualCamera::OnEnable() {
    Global<Queue>().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Global<Queue>().cameras, Ref<VirtualCamera>(this));
}

}  // namespace hm
