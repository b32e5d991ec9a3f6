#pragma once

#include <array>
#include <string_view>

#include "scenes/art/effect_art.h"

// What stands on the road. An item faces along +z, the way the road runs, and its one child is all that shows.
namespace hm::Art {

/// Note, obstacle, ramp, crown, the two coins, jump pad and the two arches.
inline constexpr std::array<std::string_view, 9> itemCodes{"1101", "1201", "1301", "1501", "1502",
                                                           "1503", "1601", "1701", "1702"};

/// Fills `root` with the item of that code; throws for another code.
void BuildItem(SceneObject& root, std::string_view code);

/// The strip between two chained items, on `root` itself and made for the scale (length / 10, 0.1, 0.01).
Ref<MeshRenderer> BuildChainLine(SceneObject& root);
/// The strip's material for each colour mood.
std::vector<MaterialPtr> ChainLineMaterials();

/// The finish gate, with its banner as the `flag` of its fireworks.
FireworkParts BuildFinishFlag(SceneObject& root);
/// The line and the lights where the road begins, as children of `root`.
void BuildStartLine(SceneObject& root);

// Decorations for the roadside, each on the first child of `root`.
void BuildPeak(SceneObject& root);
void BuildHoop(SceneObject& root);

}  // namespace hm::Art
