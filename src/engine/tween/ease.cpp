/*
 * Maps the share of time passed to the share of change done, one formula for each curve, with the
 * time clamped first.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hm {

float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;  // Ten per cent beyond the end.
    t = std::clamp(t, 0.0f, 1.0f);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        // The halves meet at 0.5, where both give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        // At the start the bracket is 1, which gives 0. Once `rest` falls below about 0.63 the
        // bracket turns negative and the result passes 1, to come back to it at the end.
        case Ease::OutBack: return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    }
    return t;
}

}  // namespace hm
