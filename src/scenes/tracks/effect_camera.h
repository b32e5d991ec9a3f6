#pragma once

#include "engine/render/camera.h"

namespace hm {

class Scene;

/// The camera that shows the crowns flying over the interface.
Ref<Camera> BuildEffectCamera(Scene& scene);

}  // namespace hm
