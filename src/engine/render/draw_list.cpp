/*
 * Collects flat quads into one shared vertex array and into batches that index it. `AddRect` goes
 * through `AddQuads` to `Place`, which drops hidden shapes, stores the vertices and picks a batch;
 * `AddQuads` then adds the indices. Vertices are stored uncut, and the batch carries the clip for
 * the drawing.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace hm {
namespace {

Rect Enclose(std::span<const Vertex2D> vertices) {
    // Needs at least one vertex; `Place` has turned back empty input by then.
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex2D& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

bool Overlaps(const DrawList::Batch& batch, const Rect& bounds) {
    // Tests the shapes singly, so a shape that falls in a gap between them does not count as
    // overlapping.
    return std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return !shape.Intersection(bounds).IsEmpty(); });
}

}  // namespace

void DrawList::PushClip(const Rect& rect) {
    // Each entry is already cut by those below it, so reading the last one is enough.
    clips_.push_back(clips_.empty() ? rect : rect.Intersection(clips_.back()));
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex2D> vertices) {
    // Taken before `Place` appends the vertices, so it is the index of the first new one.
    auto first = static_cast<std::uint32_t>(vertices_.size());
    Batch* batch = Place(paint, vertices);
    if (!batch) return;
    // Two triangles for each whole quad: from 8 come 8, 9, 10 and 8, 10, 11. A remainder of fewer
    // than four vertices gets no indices.
    for (; first + 4 <= vertices_.size(); first += 4) {
        batch->indices.insert(batch->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void DrawList::AddRect(const Paint& paint, const Rect& rect, Color color, const Rect& uv) {
    // Starts at the top left, where the highest y meets the smallest v, since positions count
    // upwards and `uv` downwards.
    const Vertex2D corners[] = {{{rect.min.x, rect.max.y}, uv.min, color},
                                {rect.max, {uv.max.x, uv.min.y}, color},
                                {{rect.max.x, rect.min.y}, uv.max, color},
                                {rect.min, {uv.min.x, uv.max.y}, color}};
    AddQuads(paint, corners);
}

void DrawList::AddCamera(const Camera& camera) {
    // The rectangle serves as the batch's one shape, so later shapes that overlap it cannot slip
    // into a batch beneath the picture.
    batches_.push_back({.shapes = {camera.PixelRect()}, .camera = &camera});
}

void DrawList::Clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
}

DrawList::Batch* DrawList::Place(const Paint& paint, std::span<const Vertex2D> vertices) {
    if (vertices.empty()) return nullptr;
    const Rect whole = Enclose(vertices);
    const Rect shown = clips_.empty() ? whole : whole.Intersection(clips_.back());
    if (shown.IsEmpty()) return nullptr;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());

    // A shape may join any batch whose clip leaves just as much of it.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        // Tested before the overlap below, because joining a batch still paints the shape after
        // everything already in it.
        if (!batch->camera && batch->paint == paint &&
            (batch->clip ? whole.Intersection(*batch->clip) : whole) == shown) {
            batch->shapes.push_back(shown);
            return &*batch;
        }
        // Searching on past this batch could put the shape under something it must cover.
        if (Overlaps(*batch, shown)) break;
    }
    // The pointer holds only until `batches_` grows again, so `AddQuads` uses it at once.
    return &batches_.emplace_back(
        Batch{paint, clips_.empty() ? std::nullopt : std::optional(clips_.back()), {}, {shown}});
}

}  // namespace hm
