/*
 * Collects vertices and indices from shapes that nearly all end in the corner version of Polygon,
 * which computes the normal and adds the triangles. Only Append writes to the lists directly. Each
 * call returns the builder for chaining, and building copies the lists, so more shapes can be
 * added afterwards.
 */
#include "engine/render/mesh/mesh_builder.h"

#include "engine/math/rotation.h"

namespace hm {

// Makes a fan around the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
// Vertices are not shared with other polygons, which keeps the edges between faces hard.
MeshBuilder& MeshBuilder::Polygon(std::span<const Corner> corners) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Vec3 area(0);
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
    // The summed cross products weight each triangle by its area, so a sliver hardly affects the
    // normal. A polygon without area falls back to straight up, as normalizing zero would give
    // NaN.
    const Vec3 normal = glm::length(area) > 0 ? glm::normalize(area) : worldUp;
    for (const Corner& corner : corners) vertices_.push_back({corner.position, normal, corner.uv, corner.color});
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> points, Color color) {
    std::vector<Corner> corners;
    for (const Vec3& point : points) corners.push_back({point, color});
    return Polygon(corners);
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Color color) {
    return Polygon(std::array{a, b, c}, color);
}

MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color color) {
    return Polygon(std::array{a, b, c, d}, color);
}

MeshBuilder& MeshBuilder::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    return Polygon(std::array{a, b, c, d});
}

// Makes two opposite faces per axis. Because u changes sign with the side and v does not, the
// winding reverses between them and both face outwards: for x, u cross v points to +x on one side
// and to -x on the other.
MeshBuilder& MeshBuilder::Box(const Vec3& centre, const Vec3& size, Color color) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            Vec3 face = centre, u(0), v(0);
            face[axis] += side * size[axis];
            u[(axis + 1) % 3] = side * size[(axis + 1) % 3];
            v[(axis + 2) % 3] = 0.5f * size[(axis + 2) % 3];
            Quad(face - u - v, face + u - v, face + u + v, face - u + v, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(const Vec3& from, const Vec3& to, float thickness, Color color) {
    // The radius reaches the corners of the square, not its sides. Thickness 2 gives about 1.41,
    // which puts the corners 1 away from the axis along both u and v.
    const float radius = thickness / std::sqrt(2.0f);
    return Cylinder(from, to, radius, radius, 4, color);
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides,
                                   Color color) {
    const Vec3 axis = Normalized(to - from);
    // Within about 8 degrees of vertical the cross product with up gets too short to give a
    // reliable direction, so forward is used instead.
    const Vec3 u = Normalized(glm::cross(std::abs(axis.y) < 0.99f ? worldUp : worldForward, axis));
    const Vec3 v = glm::cross(axis, u);
    std::vector<Vec3> start, end;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side, not a corner, on u, which is what sets a beam
        // square to u and v.
        const float angle = glm::two_pi<float>() * (i + 0.5f) / sides;
        const Vec3 spoke = u * std::cos(angle) + v * std::sin(angle);
        start.push_back(from + spoke * fromRadius);
        end.push_back(to + spoke * toRadius);
    }
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        // With no far radius the sides meet in a point, so triangles replace the quads and the far
        // cap is left out.
        if (toRadius > 0) {
            Quad(start[i], start[next], end[next], end[i], color);
        } else {
            Triangle(start[i], start[next], to, color);
        }
    }
    if (toRadius > 0) Polygon(end, color);
    // The ring runs the right way round for the cap at the far end. The near cap faces the other
    // way, so its order is reversed, which has to wait until the sides are built.
    std::ranges::reverse(start);
    return Polygon(start, color);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Mat4& placement, Color tint) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const glm::mat3 turn = NormalMatrix(placement);
    for (const Vertex& vertex : mesh.Vertices()) {
        vertices_.push_back({Vec3(placement * Vec4(vertex.position, 1)), glm::normalize(turn * vertex.normal),
                             vertex.uv, vertex.color.ToColor() * tint});
    }
    // Mirroring reverses the winding, so the last two corners are exchanged: with 10 vertices
    // already present, the triangle 0 1 2 becomes 10 12 11.
    const int swap = glm::determinant(glm::mat3(placement)) < 0 ? 1 : 0;
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        indices_.insert(indices_.end(),
                        {first + indices[i], first + indices[i + 1 + swap], first + indices[i + 2 - swap]});
    }
    return *this;
}

}  // namespace hm
