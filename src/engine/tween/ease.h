#pragma once

namespace hm {

/// How an animation spreads its change over its time.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };

/// The share of the change that is done after the share `t` (0 to 1) of the time. `OutBack` overshoots 1 on its way.
float Eased(Ease ease, float t);

}  // namespace hm
