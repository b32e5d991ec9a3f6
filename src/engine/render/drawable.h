#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace hm {

class DrawQueue;

/// Base of the components that cameras draw. `SetEnabled` shows and hides one.
class Drawable : public Component {
public:
    /// The first material, which other objects may share; null when there is none.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(MaterialPtr material) { materials = {std::move(material)}; }
    /// The material at `index`, first replaced by a copy if anything else holds it, so that a change shows on this
    /// object alone. Throws when there is none.
    Material& OwnMaterial(std::size_t index = 0);

    /// Hands its triangles to the camera that is drawing.
    virtual void Submit(DrawQueue& queue) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// It is drawn once with each.
    std::vector<MaterialPtr> materials;
    /// Among blended things; those that sort alike are drawn from far to near.
    Sorting sorting;

private:
    friend class RenderWorld;
    std::size_t slot_ = 0;
};

}  // namespace hm
