#pragma once

#include <span>

#include "engine/spline/spline_container.h"

// The geometry of putting road pieces together.
namespace hm::RoadPieces {

/// From the first control point to the second, and from the last but one to the last, in the world.
Vec3 StartDirection(const SplineContainer& piece);
Vec3 EndDirection(const SplineContainer& piece);

/// A copy of a template under `parent`, where the template stands and with its points in local space.
Ref<SplineContainer> Copy(SplineContainer& piece, const Ref<SceneObject>& parent);
/// Moves a fresh copy to `position` and turns it so that it sets off in `direction`.
void Place(SplineContainer& piece, const Vec3& position, const Vec3& direction);
/// Makes a straight piece that long.
void Stretch(SplineContainer& piece, float length);

/// Turns the first of a chain of pieces into one visible road along them all, made of `meshCopies` tiles.
Ref<SplineContainer> Merge(std::span<const Ref<SplineContainer>> pieces, int meshCopies);

}  // namespace hm::RoadPieces
