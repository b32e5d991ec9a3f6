#pragma once

#include "scenes/art/track_art.h"

namespace hm {

class SpawSpline;

/// Registers the road pieces and the start pieces, in the folder "Prefabs1".
void RegisterRoadTemplates();

/// The road builder, with pieces in the look of the track, and the start line. It still needs its follower.
Ref<SpawSpline> BuildRoadBuilder(Scene& scene, Art::Track track, const Art::TrackParts& art);

}  // namespace hm
