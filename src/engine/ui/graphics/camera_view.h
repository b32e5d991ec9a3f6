#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {

/// Shows what a camera sees at its place among the canvas's graphics: over those drawn before it and under those
/// drawn after. The camera draws nowhere else (`Camera::amongOverlays`), and only while a view of it is shown; its
/// picture is not placed, tinted or masked by the view, whose rectangle only decides whether it is on the screen.
class CameraView final : public Graphic {
public:
    CameraView() { raycastTarget = false; }

    Ref<Camera> camera;

    void Draw(Painter& painter) override;
};

}  // namespace hm
