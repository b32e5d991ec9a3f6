/*
 * Records where an object has been and draws a ribbon through those points. LateUpdate adds and
 * expires points, while Submit walks them from newest to oldest, starting at the object's present
 * place so that the ribbon reaches it between recorded points. Both do without a ribbon when
 * `time` is not positive, which also keeps the division by it valid.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/pipeline/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace hm {

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    if (time <= 0) return Clear();
    const Point head = Head();
    if (points_.empty() || glm::distance(head.position, points_.front().position) >= minVertexDistance) {
        points_.push_front(head);
    }
    // One expired point stays, for the tail to end part of the way towards it.
    while (points_.size() > 1 && head.bornAt - points_[points_.size() - 2].bornAt >= time) points_.pop_back();
}

TrailRenderer::Point TrailRenderer::Head() const {
    return {Object().Position(), Object().Right(), Time::Now()};
}

void TrailRenderer::Submit(DrawQueue& queue) {
    const MaterialPtr material = SharedMaterial();
    if (!material || time <= 0) return;

    std::vector<Vertex> quads;
    std::optional<std::array<Vertex, 2>> lastEdge;
    Point newer = Head();
    const auto age = [&](const Point& point) { return static_cast<float>(Time::Now() - point.bornAt) / time; };
    for (const Point& point : points_) {
        const Vec3 step = point.position - newer.position;
        // So short a step gives no usable direction, as when the newest point was recorded at the
        // head's own place.
        if (glm::length(step) < 1e-4f) continue;
        const Vec3 across = flat ? point.across : Normalized(glm::cross(step, point.position - queue.Eye().position));
        const auto edge = [&](const Vec3& centre, float t) {
            const Vec3 half = across * (Lerp(startWidth, endWidth, t) / 2);
            const Color32 shade = color.Evaluate(t);
            return std::array{Vertex{centre - half, worldUp, {t, 0}, shade},
                              Vertex{centre + half, worldUp, {t, 1}, shade}};
        };

        // Ages are in units of `time`: between 0.8 and 1.2 the ribbon ends halfway along the step.
        const float alive = age(point) > 1 ? InverseLerp(age(newer), age(point), 1) : 1;
        // Reusing the previous edge joins neighbouring quads without a gap where the path bends.
        const auto from = lastEdge ? *lastEdge : edge(newer.position, 0);
        const auto to = edge(newer.position + step * alive, Clamp01(age(point)));
        quads.insert(quads.end(), {from[0], from[1], to[1], to[0]});
        if (age(point) >= 1) break;
        lastEdge = to;
        newer = point;
    }
    queue.AddQuads(quads, *material, sorting);
}

}  // namespace hm
