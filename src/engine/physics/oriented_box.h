#pragma once

#include "engine/math/rotation.h"

namespace hm {

/// A box anywhere in space.
struct OrientedBox {
    Vec3 centre{0};
    Vec3 halfSize{0.5f};
    Quat rotation = noRotation;
};

/// Boxes that only touch overlap too.
bool Overlap(const OrientedBox& a, const OrientedBox& b);

}  // namespace hm
