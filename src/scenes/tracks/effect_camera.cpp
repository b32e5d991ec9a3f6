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
    // After the other cameras of the screen, which keep depth 0: the crowns fly over the play picture, and beneath
    // the interface, so that a board over the run covers them as it covers the road.
    camera->depth = 1;
    return camera;
}

}  // namespace hm
