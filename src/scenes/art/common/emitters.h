#pragma once

#include "engine/render/effects/particle_system.h"
#include "scenes/art/common/art_kit.h"

// The few kinds of particle system of which every effect is made.
namespace hm::Art {

/// Soft spots of light that fade out.
Ref<ParticleSystem> AddGlints(SceneObject& object, ParticleSystem::Main main, ParticleSystem::Emission emission,
                              ParticleSystem::Shape shape = {});
/// Spots drawn out along their path, which fade in and out.
Ref<ParticleSystem> AddStreaks(SceneObject& object, float stretchSeconds, ParticleSystem::Main main,
                               ParticleSystem::Emission emission, ParticleSystem::Shape shape = {});
/// Tumbling cubes.
Ref<ParticleSystem> AddDebris(SceneObject& object, ParticleSystem::Main main, int count,
                              ParticleSystem::Shape shape = {});

/// A new child at a local place and Euler rotation.
SceneObject& ChildAt(SceneObject& parent, std::string name, const Vec3& position = Vec3(0),
                     const Vec3& euler = Vec3(0));

/// Turns an emitter's z axis upwards.
inline constexpr Vec3 pointingUp{-90, 0, 0};

}  // namespace hm::Art
