#pragma once

#include "scenes/art/world/moods.h"

namespace hm::Art {

/// One tile of road along z: the five lanes between two glowing rails. Its markings repeat `repeats` times.
MeshPtr RoadTile(int repeats);

/// The markings and colours of a tile in a mood.
TexturePtr RoadTexture(const Mood& mood);

}  // namespace hm::Art
