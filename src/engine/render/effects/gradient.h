#pragma once

#include <vector>

#include "engine/math/color.h"

namespace hm {

/// A colour that changes from time 0 to 1. Keys are in rising time; without any it is white, or opaque.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    Color Evaluate(float time) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace hm
