#pragma once

namespace hm {

/// Tells the scene manager how to build each of the game's scenes.
void RegisterScenes();

}  // namespace hm
