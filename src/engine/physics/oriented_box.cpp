#include "engine/physics/oriented_box.h"

namespace hm {

// Two boxes are apart exactly when their shadows are apart on a face normal or on the normal of two of their edges.
bool Overlap(const OrientedBox& a, const OrientedBox& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto apartAlong = [&](const Vec3& axis) {
        const float reach = glm::dot(glm::abs(axis * axesA), a.halfSize) + glm::dot(glm::abs(axis * axesB), b.halfSize);
        return std::abs(glm::dot(axis, b.centre - a.centre)) > reach;
    };

    for (int i = 0; i < 3; ++i) {
        if (apartAlong(axesA[i]) || apartAlong(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (apartAlong(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

}  // namespace hm
