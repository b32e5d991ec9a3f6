#pragma once

#include "engine/camera_rig/virtual_camera.h"

namespace hm {

/// Gives the camera on its object the view of the leading virtual camera, and glides over when another takes the lead.
/// The glide is measured from the object's parent, so it keeps up with a rig that moves.
class CameraDirector final : public Component {
public:
    float blendSeconds = 0.5f;
    /// A picture narrower than this (width to height) shows more above and below, rather than less at the sides.
    float minAspect = 0;

    void Awake() override;

private:
    struct View {
        Vec3 position{0};
        Quat rotation = noRotation;
        float fieldOfView = 60;
    };

    void Place();
    View ViewOf(const VirtualCamera& camera) const;

    Ref<VirtualCamera> leading_;
    View shown_;
    View blendFrom_;
    float blendSecondsLeft_ = 0;
};

}  // namespace hm
