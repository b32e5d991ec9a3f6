#include "scenes/tracks/effect_camera.h"

#include "engine/scene/scene.h"

namespace hm {

Ref<Camera> BuildEffectCamera(Scene& scene) {
    const Ref<SceneObject> object = scene.Create("pointEffectCamera");
    // It shares its layer with the road and the stages, so it stands where it can see none of them.
    object->SetPosition({-300, 300, 300});
    const auto camera = object->Add<Camera>();
    camera->farClip = 20;
    camera->cullingMask = Camera::LayerBit(0);
    camera->clear = Camera::Clear::Nothing;
    // The play board shows it over the figures of the run, and so the boards over the run cover the crowns as they
    // cover the road.
    camera->amongOverlays = true;
    return camera;
}

}  // namespace hm
