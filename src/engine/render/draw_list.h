#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace hm {

class Camera;

/// A corner of a flat triangle, in screen pixels from the bottom left.
struct Vertex2D {
    Vec2 position{0};
    Vec2 uv{0};
    Color32 color;
};

/// What flat triangles are filled with.
struct Paint {
    /// Null is plain white, and cheaper. It must be owned by a `shared_ptr` and outlive the frame.
    Texture* texture = nullptr;
    bool additive = false;
    bool grayscale = false;

    friend bool operator==(const Paint&, const Paint&) = default;
};

/// The flat triangles of one frame, in painting order. Shapes of one paint and clip are gathered into one draw call
/// whenever nothing that overlaps them comes between, so add each image or each text in one call.
class DrawList {
public:
    struct Batch {
        Paint paint;
        std::optional<Rect> clip;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> shapes;
        /// When set, the batch is the picture of that camera, drawn in place of triangles.
        const Camera* camera = nullptr;
    };

    /// Until the matching `PopClip`, only what lies inside `rect` and all enclosing clips shows.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Four vertices for each quad, in order around it.
    void AddQuads(const Paint& paint, std::span<const Vertex2D> vertices);
    /// `uv` is as `Sprite::Uv` gives it: `min` at the top left.
    void AddRect(const Paint& paint, const Rect& rect, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// What a camera that draws among the overlays sees, over all that was added before and under all that follows.
    /// The camera must outlive the frame.
    void AddCamera(const Camera& camera);

    void Clear();
    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    /// Stores the vertices and gives the batch that their indices belong in; null when they are clipped away.
    Batch* Place(const Paint& paint, std::span<const Vertex2D> vertices);

    std::vector<Vertex2D> vertices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
};

}  // namespace hm
