#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh/mesh.h"

namespace hm {

using BoundryPoints = std::array<Vec3, 8>;

/// The corners of a box; x changes last and z first.
BoundryPoints GetBoundryPoints(const Bounds& bounds);
/// The corners of the box around a mesh, a sprite or a text mesh, in its own space.
BoundryPoints GetLocalBoundryPoints(const Drawable& renderer);
/// The same in the world; none without a renderer.
std::optional<BoundryPoints> GetGlobalBoundryPoints(const Ref<Drawable>& renderer);

/// The rectangle, in the space of `space`, that holds the renderer and that space's origin; zero without either.
Rect GetLocalRectFromRenderer(const Ref<Drawable>& renderer, const Ref<SceneObject>& space);
Rect GetLocalRectForRenderer(const Ref<Drawable>& renderer);

}  // namespace hm
