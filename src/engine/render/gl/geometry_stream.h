#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/gl_object.h"
#include "engine/render/renderer.h"

namespace hm {

/// Triangles that are replaced for every use.
class GeometryStream {
public:
    /// Floats, or else bytes that stand for 0 to 1.
    struct Attribute {
        int count;
        GLenum type;
        std::size_t offset;
    };

    /// The attributes are given in the order of their locations.
    GeometryStream(std::size_t vertexBytes, std::initializer_list<Attribute> attributes);

    void Load(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    /// From what was loaded last.
    void Draw(std::size_t firstIndex, std::size_t indexCount, FrameStats& stats) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
};

}  // namespace hm
