/*
 * Supplies the road in two forms. Registration puts bare splines and the start pieces under their
 * names in the template registry, while BuildRoadBuilder makes the pieces in a given scene that
 * can become visible road, with material, tile and dressing. Both take their courses from the
 * table of road shapes, so a name means the same curve in either form.
 */
#include "scenes/tracks/road_templates.h"

#include "engine/scene/templates.h"
#include "engine/spline/spline_mesh.h"
#include "gameplay/road/spaw_spline.h"
#include "scenes/art/item_art.h"
#include "scenes/tracks/road_dressing.h"
#include "scenes/tracks/road_shapes.h"

namespace hm {
namespace {

/// The road behind the start line reaches back beyond the camera.
constexpr float approachLength = 12;
constexpr int approachTiles = 2;

Ref<SplineContainer> AddSpline(SceneObject& object, std::vector<SplinePoint> points) {
    const auto spline = object.Add<SplineContainer>();
    spline->SetPoints(std::move(points), Space::Local);
    return spline;
}

/// A piece shows nothing until it becomes a merged road.
Ref<SplineContainer> BuildPiece(Scene& scene, std::string_view name, const Art::TrackParts& art) {
    const Ref<SceneObject> piece = scene.CreateTemplate(std::string(name));
    piece->Add<MeshRenderer>(nullptr, art.roadMaterial)->SetEnabled(false);
    const auto mesh = piece->Add<SplineMesh>();
    mesh->tile = art.roadTile;
    mesh->SetEnabled(false);
    AddRoadDressing(*piece);
    // A name that is not in the table throws here, while the scene is being built.
    return AddSpline(*piece, RoadShapeNamed(name).Points());
}

// A fixed strip from x = -12 to the origin, where the start pieces begin. It belongs to no pool.
void BuildApproach(Scene& scene, const Art::TrackParts& art) {
    const Spline approach({{{-approachLength, 0, 0}}, {{0, 0, 0}}});
    scene.Create("Approach")->Add<MeshRenderer>(ExtrudeAlong(approach, *art.roadTile, approachTiles), art.roadMaterial);
}

}  // namespace

void RegisterRoadTemplates() {
    auto& templates = Global<Templates>();
    for (const RoadShape& shape : RoadShapes()) {
        // The builder keeps a reference to the shape, not a copy. That holds because the table is
        // a static that outlives the registration.
        templates.Register("Prefabs1", shape.name, [&shape](SceneObject& root) { AddSpline(root, shape.Points()); });
    }
    for (const char* name : {"First", "FirstNew", "First_03"}) {
        templates.Register("Prefabs1", name, [](SceneObject& root) {
            // One unit long, along +x like the other pieces. The line is turned so that its
            // forward axis points the same way.
            AddSpline(root, {{{0, 0, 0}}, {worldRight}});
            const Ref<SceneObject> startLine = root.CreateChild("StartLine");
            startLine->SetLocalRotation(LookRotation(worldRight));
            Art::BuildStartLine(*startLine);
        });
    }
}

Ref<SpawSpline> BuildRoadBuilder(Scene& scene, Art::Track track, const Art::TrackParts& art) {
    using Names = std::vector<std::string_view>;
    const bool city = track == Art::Track::City;
    const auto builder = scene.Create("SpawSpline")->Add<SpawSpline>();
    // The city takes "10" and "11" in place of "1" and "2": 84 units long instead of 96, with
    // bends of 2.2 instead of 2.8.
    for (const auto name : city ? Names{"10", "11", "3", "4"} : Names{"1", "2", "3", "4"}) {
        builder->normalPool.push_back(BuildPiece(scene, name, art));
    }
    // Both pools refer to the same pieces, so a change to one piece shows in both.
    builder->jumpPool = builder->normalPool;
    builder->adjustRoad = BuildPiece(scene, "adjust", art);
    builder->endFlyRoad = BuildPiece(scene, "takeOff_xx3", art);
    builder->newLine = BuildPiece(scene, city ? "NewLine" : "OldLine", art);
    BuildApproach(scene, art);
    return builder;
}

}  // namespace hm
