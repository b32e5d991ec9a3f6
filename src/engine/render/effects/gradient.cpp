/*
 * Evaluates a gradient by sampling its colour keys and alpha keys separately and joining the two.
 */
#include "engine/render/effects/gradient.h"

#include "engine/math/vector.h"

namespace hm {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty()) return Key{}.*value;
    // Finds the first key strictly later than `time`, so the two neighbours never share a time:
    // with keys at 0.2 and 0.6, 0.3 blends by 0.25.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().*value;
    if (after == keys.end()) return keys.back().*value;
    const Key& before = *(after - 1);
    return Lerp(before.*value, (*after).*value, InverseLerp(before.time, after->time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace hm
