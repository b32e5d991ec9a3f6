/*
 * Supplies the pieces the art is put together from: one shared set of materials, helpers that
 * append shapes to a mesh, a repeatable number source and a component that turns its object. The
 * mesh helpers add to the MeshBuilder they are given, so several shapes can go into one mesh
 * before the caller builds it. Scatter advances its state with each call, so the order of calls
 * decides which number goes where.
 */
#include "scenes/art/common/art_kit.h"

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace hm::Art {
namespace {

constexpr int spotPixels = 32;
constexpr double swayRadiansPerSecond = 0.5;

Picture PaintSpot() {
    Picture spot(spotPixels, spotPixels);
    for (int y = 0; y < spotPixels; ++y) {
        for (int x = 0; x < spotPixels; ++x) {
            // Measured from pixel centres: 0 in the middle and about 0.97 at the middle of a side,
            // where the alpha has all but reached 0, so the square outline does not show.
            const float distance = glm::length((Vec2(x, y) + 0.5f) / (spotPixels / 2.0f) - 1.0f);
            spot.At(x, y) = Colors::white.WithAlpha(1 - glm::smoothstep(0.1f, 0.97f, distance));
        }
    }
    return spot;
}

}  // namespace

Materials::Materials()
    : lit(Material::Create("lit", Shader::Lit)),
      unlit(Material::Create("unlit")),
      translucent(Material::Create("translucent", Shader::Unlit, Blend::Alpha)),
      light(Material::Create("light", Shader::Unlit, Blend::Additive)),
      softSpot(Material::Create("softSpot", Shader::Unlit, Blend::Additive)) {
    lit->SetFloat("_Gloss", 0.45f);
    softSpot->SetMainTexture(Texture::Deferred(spotPixels, spotPixels, PaintSpot));
}

const Materials& Materials::Shared() {
    return Global<Materials>();
}

Ref<MeshRenderer> AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    const Ref<SceneObject> child = parent.CreateChild(std::move(name));
    child->layer = parent.layer;
    return child->Add<MeshRenderer>(std::move(mesh), std::move(material));
}

void AddRing(MeshBuilder& mesh, const Vec3& centre, const Vec3& u, const Vec3& v, float innerRadius, float outerRadius,
             Color inner, Color outer, int sides) {
    const auto at = [&](int step, float radius, Color color) {
        const float angle = glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(sides);
        return MeshBuilder::Corner{centre + (u * std::cos(angle) + v * std::sin(angle)) * radius, color};
    };
    for (int i = 0; i < sides; ++i) {
        const std::array corners{at(i, innerRadius, inner), at(i, outerRadius, outer), at(i + 1, outerRadius, outer),
                                 at(i + 1, innerRadius, inner)};
        // With an inner radius of 0 the first and last corners coincide at the centre, so the last
        // is left out and the piece is a triangle.
        mesh.Polygon(std::span(corners).first(innerRadius > 0 ? 4 : 3));
    }
}

void AddOutlinedFace(MeshBuilder& mesh, std::span<const Vec3> points, Color fill, Color border, float inset) {
    Vec3 centre(0);
    for (const Vec3& point : points) centre += point / static_cast<float>(points.size());
    std::vector<Vec3> inner;
    for (const Vec3& point : points) inner.push_back(Lerp(point, centre, inset));
    mesh.Polygon(inner, fill);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t next = (i + 1) % points.size();
        mesh.Quad(points[i], points[next], inner[next], inner[i], border);
    }
}

float Scatter::Between(float low, float high) {
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and give a fraction from 0 to just under 1.
    return Lerp(low, high, static_cast<float>(state_ >> 8) / (1 << 24));
}

void Turning::Update() {
    const double degrees =
        std::fmod(Time::Real() * speed_, 360) + sway_ * std::sin(Time::Real() * swayRadiansPerSecond);
    // Replaces the whole local rotation, so a tilt about x or z belongs on a parent.
    Object().SetLocalEuler({0, degrees, 0});
}

}  // namespace hm::Art
