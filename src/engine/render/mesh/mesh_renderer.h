#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh/mesh.h"

namespace hm {

/// Draws a mesh at its object's place.
class MeshRenderer final : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)) { materials = {std::move(material)}; }

    void Submit(DrawQueue& queue) override;

    MeshPtr mesh;
    /// Stands relative to whichever camera draws it, so that it is never reached: a sky or a landscape.
    bool followsCamera = false;
    /// For a following mesh that repeats at this interval along world x: it follows in whole steps, so that it seems
    /// to stream past without end.
    float repeatLength = 0;
};

}  // namespace hm
