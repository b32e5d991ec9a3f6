#pragma once

#include <glm/vec2.hpp>

namespace hm {

/// Where something stands in its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor as fractions of the box, from its bottom left corner.
inline glm::vec2 AnchorPoint(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const int row = index / 3;  // From the top; the anchors go in rows of three.
    return {0.5f * static_cast<float>(index % 3), 1 - 0.5f * static_cast<float>(row)};
}

}  // namespace hm
