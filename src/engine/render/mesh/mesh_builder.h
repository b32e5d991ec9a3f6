#pragma once

#include <span>

#include "engine/render/mesh/mesh.h"

namespace hm {

/// Puts a flat-shaded mesh together from simple shapes. Corners are given clockwise as seen from the front.
class MeshBuilder {
public:
    /// A point with a colour of its own, for gradients.
    struct Corner {
        Vec3 position{0};
        Color color;
        Vec2 uv{0};
    };

    /// A convex polygon.
    MeshBuilder& Polygon(std::span<const Corner> corners);
    MeshBuilder& Polygon(std::span<const Vec3> points, Color color);
    MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c, Color color);
    MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color color);
    MeshBuilder& Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    MeshBuilder& Box(const Vec3& centre, const Vec3& size, Color color);
    /// A square bar between two points.
    MeshBuilder& Beam(const Vec3& from, const Vec3& to, float thickness, Color color);
    /// A closed cylinder, or with different radii a cone.
    MeshBuilder& Cylinder(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides, Color color);
    /// Adds a copy of a mesh, which is how meshes are combined. A mirroring placement keeps the fronts outside.
    MeshBuilder& Append(const Mesh& mesh, const Mat4& placement = Mat4(1), Color tint = Colors::white);

    MeshPtr Build(std::string name = {}) const { return Mesh::Create(vertices_, indices_, std::move(name)); }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace hm
