#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace hm {

struct HomeScene;

/// What the boards need of the stages.
struct Stages {
    Ref<SceneObject> showroomPicture;
    Ref<SceneObject> resultCarParent;
    RenderTexturePtr resultTexture;
};

/// The backgrounds, and the two stages on which cars are filmed for the boards.
Stages BuildStages(HomeScene& home);

/// The counters over the home pages, and the tabs under them.
void BuildBars(HomeScene& home, const Stages& stages);

}  // namespace hm
