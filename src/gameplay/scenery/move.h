#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace hm {

/// Moves its object and lays pooled tiles ahead of it along world z, never the same one twice running if it has more
/// than one.
class Move final : public Component {
public:
    float speed = 0;
    Vec3 forward = worldForward;
    std::vector<Ref<SceneObject>> Tiles;
    /// Where the next tile goes.
    float zPos = 0;
    /// How many are laid at the start.
    int starTiles = 2;

    void Start() override;
    void Update() override;

private:
    void PlaceTile();

    int prevRand_ = 0;  // The id of the template used last.
};

}  // namespace hm
