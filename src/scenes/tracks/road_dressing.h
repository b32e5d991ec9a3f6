#pragma once

namespace hm {

class SceneObject;

/// Gives a road piece an inactive first child. When the piece has become a merged road and that child is activated,
/// it marks the road's ends at the gaps and puts gates along the way.
void AddRoadDressing(SceneObject& piece);

}  // namespace hm
