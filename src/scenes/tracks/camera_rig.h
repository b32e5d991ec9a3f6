#pragma once

#include "scenes/art/track_art.h"

namespace hm {

/// Builds the play camera, its virtual cameras and the run-in below the object that carries the car, and returns the
/// rig, which holds the `CameraNew`.
Ref<SceneObject> BuildCameraRig(SceneObject& carrier, Art::Track track);

/// Registers the template "RTCamera".
void RegisterCameraTemplates();

}  // namespace hm
