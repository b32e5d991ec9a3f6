#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace hm {

class Camera;

/// Has the main camera draw into a texture smaller than the screen, which a quad then shows at full size.
class RTCamera final : public Component {
public:
    RenderTexturePtr rt;
    /// The quad and its material.
    Ref<SceneObject> quadTF;
    MaterialPtr mat;

    /// `rate` is the texture's size as a share of the screen's.
    void SetResolution(float rate);

    void Awake() override;
    /// Follows a window that changes its size.
    void Update() override { FitScreen(); }
    void OnDestroy() override;

private:
    void FitScreen();

    Ref<Camera> camera_;
    float rate_ = 1;
};

}  // namespace hm
