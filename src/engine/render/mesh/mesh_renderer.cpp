/*
 * Queues the mesh once for each material that is set, at the object's place or moved along with
 * the camera.
 */
#include "engine/render/mesh/mesh_renderer.h"

#include "engine/render/pipeline/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace hm {

void MeshRenderer::Submit(DrawQueue& queue) {
    if (!mesh) return;
    Mat4 placement = Object().LocalToWorld();
    if (followsCamera) {
        Vec3 anchor = queue.Eye().position;
        // Rounds down, also below zero: with a length of 10, an eye at 27 gives 20 and one at -3
        // gives -10.
        if (repeatLength > 0) anchor.x = std::floor(anchor.x / repeatLength) * repeatLength;
        placement[3] += Vec4(anchor, 0);
    }
    for (const MaterialPtr& material : materials) {
        if (material) queue.AddMesh(*mesh, placement, *material, sorting);
    }
}

}  // namespace hm
