#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

// The stages on which the boards show cars. Each builder moves `root` far from the road and from the other stage.
namespace hm::Art {

/// The scale of a `carParent`, at which a slide of half a unit takes a car off the podium.
inline constexpr float stageScale = 10;

struct StageParts {
    /// On an object of its own, and framed for a square; give it a target texture or a viewport.
    Ref<Camera> camera;
    Ref<SceneObject> carParent;
};

/// A podium before the sunset, for showroom models. All that matters lies between 15 and 85 per cent of the
/// picture's height, and its lower edge fades into the theme's ink.
StageParts BuildShowroom(SceneObject& root);
/// A podium on a transparent ground, for showroom models.
StageParts BuildResultStage(SceneObject& root);

/// The sunset over the mountains as a still picture of 3:2, whose lower edge is the theme's ink.
SpritePtr BackdropSprite();

}  // namespace hm::Art
