#pragma once

#include <vector>

#include "scenes/art/world/moods.h"

namespace hm::Art {

/// One coat of a sky, which is a drum about the eye with its centrepiece towards +x.
struct SkyLayer {
    MeshPtr mesh;
    Blend blend = Blend::Alpha;
    Color Mood::*tint = nullptr;  ///< The colour of the mood that it takes, if any.
    /// Shows its layer unchanged at rest, and moves across it when its offset is scrolled.
    TexturePtr texture;
};

/// In painting order, laid out for a vertical field of view of 60 degrees. The coats "glow" and, on the aurora,
/// "sights" are textured so that scrolling their textures' offsets sideways drifts the haze and shimmers the curtains.
std::vector<SkyLayer> SkyOf(Track track);

/// Shows the layers as children of `root`, behind all else, and gives their renderers in the same order.
std::vector<Ref<MeshRenderer>> AddSky(SceneObject& root, const std::vector<SkyLayer>& layers, const Mood& mood);

/// A material that lies behind all else.
MaterialPtr BackdropMaterial(std::string name, Shader shader, Blend blend);

/// The sorting orders of the backdrop.
inline constexpr int groundOrder = 10;
inline constexpr int sceneryOrder = 11;

}  // namespace hm::Art
