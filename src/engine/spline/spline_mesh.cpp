/*
 * Lays copies of a tile along a spline by turning the depth of each vertex into a share of the
 * spline and placing the vertex on the cross-section there, and gives the result to the renderer
 * while the component is enabled.
 */
#include "engine/spline/spline_mesh.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/spline/spline_container.h"

namespace hm {

MeshPtr ExtrudeAlong(const Spline& spline, const Mesh& tile, int count) {
    // The spline is evaluated once for each cross-section rather than for each vertex.
    std::vector<float> sections;
    std::vector<std::size_t> sectionOf;
    for (const Vertex& vertex : tile.Vertices()) {
        const float along = InverseLerp(tile.LocalBounds().min.z, tile.LocalBounds().max.z, vertex.position.z);
        // A depth not seen before gets the index just past the end, which is where it is then
        // added.
        sectionOf.push_back(std::ranges::find(sections, along) - sections.begin());
        if (sectionOf.back() == sections.size()) sections.push_back(along);
    }

    count = std::max(count, 0);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(tile.Vertices().size() * count);
    indices.reserve(tile.Indices().size() * count);
    std::vector<SplineSample> samples(sections.size());
    for (int copy = 0; copy < count; ++copy) {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // Copy 1 of 4 puts its section 0.5 at (1 + 0.5) / 4 = 0.375. Section 1 of one copy and
            // section 0 of the next get the same percent, so the copies meet without a gap.
            samples[i] = spline.Evaluate((copy + double{sections[i]}) / count);
        }
        const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
        for (const std::uint32_t index : tile.Indices()) indices.push_back(firstVertex + index);
        for (std::size_t i = 0; i < sectionOf.size(); ++i) {
            const SplineSample& sample = samples[sectionOf[i]];
            Vertex& vertex = vertices.emplace_back(tile.Vertices()[i]);
            // The depth is already spent on choosing the sample, so z is 0 here.
            vertex.position = sample.position + sample.rotation * Vec3(vertex.position.x, vertex.position.y, 0);
            vertex.normal = sample.rotation * vertex.normal;
        }
    }
    return Mesh::Create(std::move(vertices), std::move(indices), tile.Name());
}

void SplineMesh::OnEnable() {
    if (!tile) return;
    const Spline spline(Object().Get<SplineContainer>()->Points(Space::Local));
    Object().Get<MeshRenderer>()->mesh = ExtrudeAlong(spline, *tile, count);
}

void SplineMesh::OnDisable() {
    Object().Get<MeshRenderer>()->mesh = nullptr;
}

}  // namespace hm
