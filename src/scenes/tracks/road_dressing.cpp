/*
 * Draws the marks on a finished road as a single mesh. AddRoadDressing hangs an inactive child
 * below a road piece; when that child is activated, its component reads the parent's spline,
 * copies three small prepared shapes along it and hands the result to the renderer beside it. The
 * spline must have its final course by then, as later changes to it are not followed. Deactivating
 * the child drops the mesh, and the next activation builds a new one.
 */
#include "scenes/tracks/road_dressing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/spline/spline_container.h"
#include "scenes/theme/theme.h"

namespace hm {
namespace {

constexpr float halfWidth = 0.85f;
constexpr float paintHeight = 0.012f;

constexpr float chevronSpacing = 1.6f;
constexpr int chevronCount = 7;
constexpr float gateSpacing = 64;
/// Gates keep this far from the ends of a road, where the car and the camera are in the air.
constexpr float gateClearance = 36;

// Two arms that meet on the centre line, with the tip at z 0.9. They mirror each other and so are
// wound opposite ways, which is why the material must be two-sided: otherwise one arm would be
// missing from above.
MeshPtr Chevron() {
    MeshBuilder mesh;
    for (const float side : {-0.6f, 0.6f}) {
        mesh.Quad({side, paintHeight, 0}, {side, paintHeight, 0.3f}, {0, paintHeight, 0.9f}, {0, paintHeight, 0.6f},
                  Colors::white);
    }
    return mesh.Build();
}

/// A bright lip across the road between two beacons.
MeshPtr Lip() {
    MeshBuilder mesh;
    mesh.Box({0, -0.03f, 0}, {2 * halfWidth, 0.09f, 0.14f}, Colors::white);
    for (const float side : {-halfWidth, halfWidth}) mesh.Beam({side, 0, 0}, {side, 0.55f, 0}, 0.05f, Colors::white);
    return mesh.Build();
}

// Half of the outline, from the road's edge outwards, up and in to the middle at 2.1. Multiplying
// x by 1 and by -1 gives both halves, five beams each.
MeshPtr Gate() {
    constexpr Vec3 half[] = {{halfWidth, -0.08f, 0}, {1.3f, -0.08f, 0}, {1.5f, 0.15f, 0},
                             {1.5f, 1.5f, 0},        {0.9f, 2.1f, 0},   {0, 2.1f, 0}};
    MeshBuilder mesh;
    for (const Vec3 side : {Vec3(1), Vec3(-1, 1, 1)}) {
        for (std::size_t i = 1; i < std::size(half); ++i)
            mesh.Beam(half[i - 1] * side, half[i] * side, 0.06f, Colors::white);
    }
    return mesh.Build();
}

class RoadDressing final : public Component {
public:
    void OnEnable() override {
        const SplineContainer& road = *Object().Parent()->Get<SplineContainer>();
        const auto length = static_cast<float>(road.Length());
        MeshBuilder mesh;
        // Travel turns a distance in units into the spline's own parameter. The sample is local to
        // the piece, which fits this mesh because the child is given no offset of its own.
        const auto put = [&](const MeshPtr& prop, float distance, Color color) {
            const SplineSample at = road.Evaluate(road.Travel(0, distance), Space::Local);
            mesh.Append(*prop, glm::translate(Mat4(1), at.position) * glm::mat4_cast(at.rotation), color);
        };

        // A road that starts at its origin has no gap before it and gets no lip at its start.
        const bool followsGap = road.Point(0).position.x > 0;
        if (followsGap) put(lip_, 0, Theme::cyan);
        // Gates stand in pairs, six units apart. On a road of 240 the pairs begin at 36, 100 and
        // 164; a road of 72 or less gets none.
        for (float distance = gateClearance; distance < length - gateClearance; distance += gateSpacing) {
            put(gate_, distance, Theme::violet);
            put(gate_, distance + 6, Theme::violet);
        }
        for (int i = chevronCount; i > 0; --i)
            put(chevron_, length - static_cast<float>(i) * chevronSpacing, Theme::gold);
        put(lip_, length, Theme::gold);
        Object().Get<MeshRenderer>()->mesh = mesh.Build("RoadDressing");
    }

    void OnDisable() override { Object().Get<MeshRenderer>()->mesh = nullptr; }

private:
    MeshPtr chevron_ = Chevron();
    MeshPtr lip_ = Lip();
    MeshPtr gate_ = Gate();
};

}  // namespace

void AddRoadDressing(SceneObject& piece) {
    const Ref<SceneObject> dressing = piece.CreateChild("Dressing");
    // Inactive before the component is added: OnEnable needs the parent's spline, and BuildPiece
    // adds that only after this call.
    dressing->SetActive(false);
    const MaterialPtr glow = Material::Create("RoadDressing");
    glow->twoSided = true;
    dressing->Add<MeshRenderer>(nullptr, glow);
    dressing->Add<RoadDressing>();
}

}  // namespace hm
