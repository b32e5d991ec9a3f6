#include "scenes/scene_list.h"

#include "engine/scene/scene_manager.h"
#include "scenes/home/home_scene.h"
#include "scenes/tools/tool_scenes.h"
#include "scenes/tracks/track_scenes.h"

namespace hm {

void RegisterScenes() {
    auto& scenes = Global<SceneManager>();
    scenes.Register("Empty", [](Scene&) {});  // For scripts that need none of the game, such as an analysis.
    scenes.Register("Home", BuildHomeScene);
    RegisterTrackScenes();
    RegisterToolScenes();
}

}  // namespace hm
