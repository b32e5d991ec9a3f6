/*
 * Uploads indexed triangles and draws ranges of them. The constructor records the vertex layout in
 * a vertex array, which Load and Draw bind again; Load must come before Draw.
 */
#include "engine/render/gl/geometry_stream.h"

namespace hm {

GeometryStream::GeometryStream(std::size_t vertexBytes, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so Load need not repeat it; it does not remember
    // the GL_ARRAY_BUFFER one.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalized, so a byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexBytes), reinterpret_cast<const void*>(attribute.offset));
    }
}

void GeometryStream::Load(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

void GeometryStream::Draw(std::size_t firstIndex, std::size_t indexCount, FrameStats& stats) const {
    glBindVertexArray(layout_);  // Another stream may have drawn since the load.
    // The offset is in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace hm
