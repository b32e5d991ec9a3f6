#include "scenes/scene_list.h"

#include "engine/scene/scene_manager.h"

namespace hm {

void RegisterScenes() {
    auto& scenes = Global<SceneManager>();
    scenes.Register("Empty", [](Scene&) {});
}

}  // namespace hm
