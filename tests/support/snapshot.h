#pragma once

#include <string>

#include "engine/render/picture.h"

namespace hm {

/// Draws the running application's frame without a display. When the environment variable HARROWMEDE_SNAPSHOTS names
/// a folder, the picture is also saved there as `name`.png, for a person to look at.
Picture Snapshot(const std::string& name);

/// The pixel at a screen point, which counts from the bottom left.
Color PixelAt(const Picture& picture, Vec2 screenPoint);

/// Whether no channel of the two colours differs by more than `tolerance`; opacity is not compared.
bool LooksLike(Color seen, Color expected, float tolerance = 0.03f);

}  // namespace hm
