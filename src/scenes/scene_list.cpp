#include "scenes/scene_list.h"

#include "engine/scene/scene_manager.h"

namespace hm {

void RegisterScenes() {
    auto& scenes = Global<SceneManager>();
    scenes.Register("Empty", [](Scene&) {});  // For scripts that need none of the game, such as an analysis.
}

}  // namespace hm
