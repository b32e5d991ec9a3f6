#pragma once

#include <vector>

#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"

// The effects. Each builder puts the leading particle system on `root` and further ones below it, so `root` must not
// be live yet. Lengths are road units unless a builder says otherwise.
namespace hm::Art {

// Pooled under the player and turned by (-180, 0, 0); they play whenever they are activated.
Ref<ParticleSystem> BuildHitCubes(SceneObject& root);
Ref<ParticleSystem> BuildShieldBurst(SceneObject& root);

// For below a car's model.
/// Expects a world scale of 1, and outlasts the model's shrinking.
Ref<ParticleSystem> BuildCrash(SceneObject& root);
/// In the model's units; runs until stopped.
Ref<ParticleSystem> BuildCarSpeedLines(SceneObject& root);
/// In the model's units; runs until stopped.
Ref<ParticleSystem> BuildRevive(SceneObject& root);

/// Streaks for 7 units in front of a camera, turned to face it; runs until stopped.
Ref<ParticleSystem> BuildCameraSpeedLines(SceneObject& root);
/// The same, denser and golden, for as long as it is active.
Ref<ParticleSystem> BuildFeverSpeedLines(SceneObject& root);
/// A golden glow along the edges of a view, on `root`, for a camera 1 unit behind it that looks along +z through a
/// view of 2 by 2 units; scale it to the real one. Its material's "_TintColor" sets how strong it shines.
Ref<MeshRenderer> BuildFeverGlow(SceneObject& root);

/// A comet with a trail as its first child, for 10 units in front of a camera; it plays whenever it is activated.
Ref<ParticleSystem> BuildCrownTrail(SceneObject& root);

struct FireworkParts {
    std::vector<Ref<ParticleSystem>> left;
    std::vector<Ref<ParticleSystem>> right;
    Ref<MeshRenderer> flag;
    Ref<SceneObject> extra;  ///< Inactive; a shower of confetti when activated.
};

/// Bursts on both sides of the road ahead of `root`, which may travel with the car.
FireworkParts BuildFireworks(SceneObject& root);

// For a canvas, in its units; set `sorting` to lift them above it.
/// Thrown upwards by `Play`.
Ref<ParticleSystem> BuildConfetti(SceneObject& root);
/// Glints that drift out of a circle for as long as it is active, in `main.startColor`.
Ref<ParticleSystem> BuildSparkles(SceneObject& root, float radius, Color color);

}  // namespace hm::Art
