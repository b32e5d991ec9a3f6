#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hm::Art {

enum class Track { Sunset, City, Aurora };

/// What the road pieces and the colour changes need of a track. There is a texture for each of the three moods.
struct TrackParts {
    /// To be extruded along the road, whose surface is at the height of the spline. It is made for pieces of 50 to
    /// 100 units, with 10 tiles each on the sunset track and 30 on the others.
    MeshPtr roadTile;
    MaterialPtr roadMaterial;
    std::vector<TexturePtr> roadTextures;
    /// When its main texture is swapped, the sky and the ground fade to the same mood by themselves. Its name marks
    /// it as the mountains' material, whose "_Color" tints them.
    MaterialPtr sceneryMaterial;
    Ref<MeshRenderer> scenery;
    std::vector<TexturePtr> sceneryTextures;
};

/// Builds the sky, the ground and the scenery below `root`, which must stand unturned at the origin. They travel with
/// the camera and lie behind all else, so they suit any road that runs roughly along +x.
TrackParts BuildTrack(SceneObject& root, Track track);

/// Gives the play camera the track's fog, its range, its layers and the bloom.
void DressPlayCamera(Camera& camera, Track track);

/// Bright stars for the background object that slides in as a run starts, at the scale that the track gives it.
void BuildSlidingStars(SceneObject& root, Track track);

}  // namespace hm::Art
