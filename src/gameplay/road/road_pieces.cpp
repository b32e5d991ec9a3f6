/*
 * Puts copies of road templates end to end by their control points, then gathers those points into
 * the first copy, which becomes the whole road.
 */
#include "gameplay/road/road_pieces.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/spline/spline_mesh.h"

namespace hm::RoadPieces {

Vec3 StartDirection(const SplineContainer& piece) {
    return piece.Point(1).position - piece.Point(0).position;
}

Vec3 EndDirection(const SplineContainer& piece) {
    return piece.LastPoint().position - piece.Point(piece.PointCount() - 2).position;
}

Ref<SplineContainer> Copy(SplineContainer& piece, const Ref<SceneObject>& parent) {
    piece.SetSpace(Space::Local);
    return Instantiate(piece.Object(), parent)->Get<SplineContainer>();
}

// The turn is measured from the direction the piece has now but set as its whole rotation, so the
// piece must still be unturned. Its first point lands on `position` only if the template begins at
// its origin.
void Place(SplineContainer& piece, const Vec3& position, const Vec3& direction) {
    const Quat turn = FromToRotation(StartDirection(piece), direction);
    piece.Object().SetPosition(position);
    piece.Object().SetRotation(turn);
}

// With three points and a length of 10, they end up at x 0, 5 and 10.
void Stretch(SplineContainer& piece, float length) {
    std::vector<SplinePoint> points = piece.Points(Space::Local);
    points.at(points.size() - 2).position = {length / 2, 0, 0};
    points.back().position = {length, 0, 0};
    points.front().position = Vec3(0);
    piece.SetPoints(std::move(points), Space::Local);
}

Ref<SplineContainer> Merge(std::span<const Ref<SplineContainer>> pieces, int meshCopies) {
    std::vector<SplinePoint> chain;
    for (const auto& piece : pieces) {
        const std::vector<SplinePoint> points = piece->Points();
        // Pieces after the first drop their first point, which lies on the end of the piece
        // before: three pieces of three points give 3 + 2 + 2 = 7.
        chain.insert(chain.end(), points.begin() + (chain.empty() ? 0 : 1), points.end());
    }

    const Ref<SplineContainer>& road = pieces.front();
    road->SetPoints(std::move(chain));
    SceneObject& object = road->Object();
    object.Get<MeshRenderer>()->SetEnabled(true);
    if (object.ChildCount() > 0) object.Child(0)->SetActive(true);

    const Ref<SplineMesh> mesh = object.Get<SplineMesh>();
    mesh->SetEnabled(false);
    mesh->count = meshCopies;
    mesh->SetEnabled(true);
    return road;
}

}  // namespace hm::RoadPieces
