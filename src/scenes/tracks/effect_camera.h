#pragma once

#include "engine/render/camera.h"

namespace hm {

class Scene;

/// The camera that shows the crowns flying from the road to their places on the play board, where the board puts it.
Ref<Camera> BuildEffectCamera(Scene& scene);

}  // namespace hm
