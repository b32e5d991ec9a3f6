#pragma once

/// Skies lie behind everything for any camera that sees their layer, so each has a layer of its own. All else is on
/// layer 0, and the stages keep out of each other's sight by standing far apart.
namespace hm::Art::Layer {

inline constexpr int track = 8;
inline constexpr int showroom = 9;
/// The quad that shows the play camera's texture.
inline constexpr int screenQuad = 11;

}  // namespace hm::Art::Layer
