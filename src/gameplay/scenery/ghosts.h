#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace hm {

class MeshRenderer;

/// When it wakes, leaves a see-through copy of the meshes on and below its object where they stand.
class GhostShadow final : public Component {
public:
    Color shadowColor = Color::FromBytes(253, 255, 71);
    /// The copy, a sibling of this object.
    Ref<SceneObject> ghostObj;

    void ShowGhost();

    void Awake() override { ShowGhost(); }
};

/// Fades a ghost, ever faster, and destroys it at `deleteTime`.
class GhostItem final : public Component {
public:
    float duration = 1;
    /// In game time.
    double deleteTime = 0;
    Ref<MeshRenderer> meshRenderer;

    void Update() override;
};

}  // namespace hm
