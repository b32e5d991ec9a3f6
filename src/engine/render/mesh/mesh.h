#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace hm {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color32 color;
};

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    void Include(const Vec3& point) { min = glm::min(min, point), max = glm::max(max, point); }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// What turns normals, though not to unit length, when `placement` moves points.
glm::mat3 NormalMatrix(const Mat4& placement);

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change. Seen from its front, a triangle's corners run clockwise.
class Mesh {
public:
    /// A run of triangles that is culled as one, so a long mesh should list its triangles in order along its length.
    struct Chunk {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        Bounds bounds;
    };

    /// Three indices for each triangle. Throws when one names no vertex.
    static MeshPtr Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::string name = {});
    /// One unit square about the origin, facing -z, with a texture the right way up.
    static MeshPtr Quad();

    const std::string& Name() const { return name_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Chunk>& Chunks() const { return chunks_; }
    const Bounds& LocalBounds() const { return bounds_; }

private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Chunk> chunks_;
    Bounds bounds_;
};

}  // namespace hm
