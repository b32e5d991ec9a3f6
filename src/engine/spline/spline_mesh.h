#pragma once

#include "engine/render/mesh/mesh.h"
#include "engine/scene/component.h"
#include "engine/spline/spline.h"

namespace hm {

/// `count` copies of a tile, end to end, stretched and bent so that together they cover the spline. The tile's z axis
/// runs along the spline, and it bends only where it has vertices.
MeshPtr ExtrudeAlong(const Spline& spline, const Mesh& tile, int count);

/// Each time it is enabled, gives the `MeshRenderer` on its object a mesh extruded along the `SplineContainer` there.
/// The mesh, which may be large, is let go while it is disabled.
class SplineMesh final : public Component {
public:
    MeshPtr tile;
    int count = 1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hm
