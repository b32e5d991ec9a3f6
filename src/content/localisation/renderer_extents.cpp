/*
 * Finds the box of a renderer and carries its corners through the world into the space of another
 * object, where a rectangle is drawn around them. All eight corners make the trip, because after a
 * rotation any of them may be the outermost.
 */
#include "content/localisation/renderer_extents.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text_mesh.h"

namespace hm {
namespace {

Bounds LocalBounds(const Drawable& renderer) {
    if (auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer); mesh && mesh->mesh) return mesh->mesh->LocalBounds();
    Rect rect;
    if (auto* text = dynamic_cast<const TextMesh*>(&renderer)) rect = text->LocalRect();
    if (auto* flat = dynamic_cast<const SpriteRenderer*>(&renderer); flat && flat->sprite) {
        // The pivot is a share of the size: 200 by 100 pixels at 100 per unit with pivot (0.5, 0)
        // spans (-1, 0) to (1, 1).
        const Vec2 size = flat->sprite->Size() / flat->sprite->pixelsPerUnit;
        rect = {-size * flat->sprite->pivot, size * (1.0f - flat->sprite->pivot)};
    }
    return {Vec3(rect.min, 0), Vec3(rect.max, 0)};
}

}  // namespace

BoundryPoints GetBoundryPoints(const Bounds& bounds) {
    BoundryPoints points;
    // The bits of the index choose the side: corner 5 has the largest x, the smallest y and the
    // largest z.
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = glm::mix(bounds.min, bounds.max, glm::bvec3(i & 4, i & 2, i & 1));
    return points;
}

BoundryPoints GetLocalBoundryPoints(const Drawable& renderer) {
    return GetBoundryPoints(LocalBounds(renderer));
}

std::optional<BoundryPoints> GetGlobalBoundryPoints(const Ref<Drawable>& renderer) {
    if (!renderer) return std::nullopt;
    BoundryPoints points = GetLocalBoundryPoints(*renderer);
    for (Vec3& point : points) point = renderer->Object().TransformPoint(point);
    return points;
}

Rect GetLocalRectFromRenderer(const Ref<Drawable>& renderer, const Ref<SceneObject>& space) {
    // Growing from zero keeps the origin inside: corners from x 2 to 5 give 0 to 5.
    Rect rect;
    const auto points = GetGlobalBoundryPoints(renderer);
    if (!points || !space) return rect;
    for (const Vec3& point : *points) {
        const Vec2 local = space->InverseTransformPoint(point);
        rect = {glm::min(rect.min, local), glm::max(rect.max, local)};
    }
    return rect;
}

Rect GetLocalRectForRenderer(const Ref<Drawable>& renderer) {
    return renderer ? GetLocalRectFromRenderer(renderer, renderer->Object()) : Rect{};
}

}  // namespace hm
