#pragma once

#include "engine/core/ref.h"

namespace hm {

class PlayerController;
class Scene;

/// The object that the road follower carries, with the player controller and autoplay. The car comes with its start.
Ref<PlayerController> BuildPlayer(Scene& scene);

}  // namespace hm
