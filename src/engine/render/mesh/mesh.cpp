/*
 * Turns vertex and index lists into a shared mesh that is fixed after creation, cutting the
 * triangles into short runs with their own bounds.
 */
#include "engine/render/mesh/mesh.h"

#include <stdexcept>

#include "engine/render/mesh/mesh_builder.h"

namespace hm {
namespace {

constexpr std::size_t indicesPerChunk = 3 * 96;

}  // namespace

// Cofactors equal the inverse transpose times the determinant, so they need no division and work
// for flattening placements too. Stretching x by 2 turns the normal (1, 1, 0) into (1, 2, 0),
// still square to its surface. A mirroring placement has a negative determinant, which would turn
// normals inwards without the change of sign.
glm::mat3 NormalMatrix(const Mat4& placement) {
    const glm::mat3 m(placement);
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

MeshPtr Mesh::Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::string name) {
    auto mesh = std::make_shared<Mesh>();
    // Drops an incomplete last triangle: 7 indices become 6.
    indices.resize(indices.size() / 3 * 3);
    for (std::size_t first = 0; first < indices.size(); first += indicesPerChunk) {
        const auto run = std::span(indices).subspan(first, std::min(indicesPerChunk, indices.size() - first));
        const auto [lowest, highest] = std::ranges::minmax(run);
        if (highest >= vertices.size()) throw std::out_of_range("a triangle names a vertex that is not there");

        // The vertex range runs from the lowest to the highest index used, including any between
        // them that the run skips. 300 triangles make chunks of 96, 96, 96 and 12.
        Chunk chunk{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(run.size()), lowest,
                    highest - lowest + 1};
        for (const std::uint32_t index : run) chunk.bounds.Include(vertices[index].position);
        mesh->bounds_.Include(chunk.bounds.min);
        mesh->bounds_.Include(chunk.bounds.max);
        mesh->chunks_.push_back(chunk);
    }
    mesh->name_ = std::move(name);
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(indices);
    return mesh;
}

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = MeshBuilder()
                                    .Quad({{-0.5f, 0.5f, 0}, {}, {0, 0}}, {{0.5f, 0.5f, 0}, {}, {1, 0}},
                                          {{0.5f, -0.5f, 0}, {}, {1, 1}}, {{-0.5f, -0.5f, 0}, {}, {0, 1}})
                                    .Build("Quad");
    return quad;
}

}  // namespace hm
