/*
 * Queues a sprite as one quad, sized in world units and placed around its pivot.
 */
#include "engine/render/mesh/sprite_renderer.h"

#include "engine/render/pipeline/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace hm {

void SpriteRenderer::Submit(DrawQueue& queue) {
    if (!sprite || !sprite->texture) return;
    const Vec2 size = sprite->Size() / sprite->pixelsPerUnit;
    const Rect uv = sprite->Uv();
    // Takes x and y from 0 to 1, counted from the bottom left. Texture rows start at the top, so v
    // is turned over: y = 1 samples uv.min.y.
    const auto corner = [&](float x, float y) {
        const Vec3 local((Vec2(x, y) - sprite->pivot) * size, 0);
        return Vertex{Object().TransformPoint(local), worldUp, glm::mix(uv.min, uv.max, Vec2(x, 1 - y)), color};
    };
    const Vertex corners[] = {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
    queue.AddQuads(corners, queue.MaterialFor(sprite->texture), sorting);
}

}  // namespace hm
