#pragma once

#include "scenes/art/world/moods.h"

// The ground and what stands on it, about an eye at the origin that looks along +x.
namespace hm::Art {

inline constexpr float groundDepth = 4;  ///< Below the eye.
inline constexpr float groundRepeat = 24;
inline constexpr float sceneryRepeat = 160;
/// The distance at which the fog is complete.
inline constexpr float sightRange = 220;

/// A plain out to the horizon for the grid shader.
MeshPtr GroundMesh();

/// Mountains, towers or firs on both sides, listed from far to near so that they can be painted without depth.
MeshPtr SceneryMesh(Track track);
/// What the scenery is covered with in a mood.
TexturePtr SceneryTexture(Track track, const Mood& mood);

}  // namespace hm::Art
