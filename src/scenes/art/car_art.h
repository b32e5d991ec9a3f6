#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

// The cars, by the model names of the car table. A car faces +z and stands on y = 0. An unknown model throws.
namespace hm::Art {

/// What the components of a car need to know of its objects.
struct CarParts {
    Ref<SceneObject> model;           ///< The root's first child: all that shows.
    Ref<SceneObject> bodyShake;       ///< Below `model`; at rest at its origin.
    Ref<SceneObject> bodyHit;         ///< Below `bodyShake`; at rest at its origin.
    Ref<MeshRenderer> body;           ///< The painted panels, at first in the first colour.
    std::vector<MaterialPtr> paints;  ///< One for each colour, named by its id.
    /// Trail renderers on a play model, particle systems on a showroom model.
    std::vector<Ref<SceneObject>> trails;

    // On a play model only, which also has the children "EFF" and "jinbi/jinbi".
    std::vector<Ref<SceneObject>> boosts;    ///< The particle systems of the exhaust flames.
    std::vector<Ref<SceneObject>> speedups;  ///< What fever shows: the flames, hidden at first, and the burst "qi2".
    Ref<ParticleSystem> noteBurst;
};

/// Fills `root` and gives it the scale at which the car fits a lane.
CarParts BuildPlayCar(SceneObject& root, const std::string& model, std::span<const int> colorIds);
/// Fills `root`, at the scale that the `carParent` of a stage expects.
CarParts BuildShowroomCar(SceneObject& root, const std::string& model, std::span<const int> colorIds);

/// A picture of the car on a transparent ground, 384 x 240. It is painted when it is first drawn.
SpritePtr CarHeadSprite(const std::string& model, int colorId, std::string name);
/// A round, glossy sample of a paint, 128 x 128 and named by its id.
SpritePtr PaintSwatchSprite(int colorId);

}  // namespace hm::Art
