#pragma once

#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"

// What all the art is made with.
namespace hm::Art {

/// The materials that most things share, which lets them be drawn together. Colours come from the vertices.
struct Materials {
    Materials();
    static const Materials& Shared();

    MaterialPtr lit;
    MaterialPtr unlit;
    MaterialPtr translucent;
    MaterialPtr light;     ///< Additive.
    MaterialPtr softSpot;  ///< Additive, with a round texture that fades to its edge.
};

/// Brighter or darker, with the same opacity.
constexpr Color Scaled(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

inline constexpr Mat4 mirrorX{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// A new child that shows a mesh.
Ref<MeshRenderer> AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material);

/// A flat band between two ellipses about `centre`, whose half axes are `u` and `v` times the radii. With an inner
/// radius of 0 it is a disc. Its front is where `u` turns clockwise into `v`.
void AddRing(MeshBuilder& mesh, const Vec3& centre, const Vec3& u, const Vec3& v, float innerRadius, float outerRadius,
             Color inner, Color outer, int sides = 16);

/// A convex face with a border of another colour, `inset` of the way to its centre.
void AddOutlinedFace(MeshBuilder& mesh, std::span<const Vec3> points, Color fill, Color border, float inset);

/// The same numbers on every run, for scattering scenery.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}

    float Between(float low, float high);

private:
    std::uint32_t state_;
};

/// Turns its object about the y axis: steadily, and with a sway to either side.
class Turning final : public Component {
public:
    explicit Turning(float degreesPerSecond, float swayDegrees = 0) : speed_(degreesPerSecond), sway_(swayDegrees) {}

    void Update() override;

private:
    float speed_;
    float sway_;
};

}  // namespace hm::Art
