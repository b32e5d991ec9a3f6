#pragma once

#include <vector>

#include "scenes/art/world/moods.h"

namespace hm::Art {

/// One coat of a sky, which is a drum about the eye with its centrepiece towards +x.
struct SkyLayer {
    MeshPtr mesh;
    Blend blend = Blend::Alpha;
    Color Mood::*tint = nullptr;  ///< The colour of the mood that it takes, if any.
    /// Multiplies its layer, and moves across it when its offset is scrolled.
    TexturePtr texture;
};

/// Whether a sky moves. Only a drifting one is textured: a still one would show the haze as standing streaks.
enum class SkyMotion { Still, Drifting };

/// In painting order, laid out for a vertical field of view of 60 degrees. A drifting sky's coat "glow" has streaks
/// of haze that darken it by up to half towards the horizon, and its aurora's "sights" have rays across the curtains,
/// whose stars stand on a coat "stars" before them; scrolling the textures' offsets sideways drifts the haze and
/// shimmers the rays.
/// The faces of the sun or the moon and of the mountains or the skyline stand on an opaque coat "solid" after the
/// sights, their halos among the sights.
std::vector<SkyLayer> SkyOf(Track track, SkyMotion motion);

/// Shows the layers as children of `root`, behind all else, and gives their renderers in the same order.
std::vector<Ref<MeshRenderer>> AddSky(SceneObject& root, const std::vector<SkyLayer>& layers, const Mood& mood);

/// A material that lies behind all else.
MaterialPtr BackdropMaterial(std::string name, Shader shader, Blend blend);

/// The sorting orders of the backdrop.
inline constexpr int groundOrder = 10;
inline constexpr int sceneryOrder = 11;

}  // namespace hm::Art
