#pragma once

#include <span>

#include "chart/chart.h"
#include "music/performance.h"

namespace hm::builder {

/// A note of the tune that the player is to hit.
struct Target {
    Note note;
    int timeMs = 0;
    int lane = centreLane;
    bool isCup = false;
    const Section* section = nullptr;
};

int TimeMs(const Score& score, int tick);

/// The line that the player drives: the tune, thinned to the score's pace, low notes on the left and high ones on the
/// right. It keeps clear of the jumps and ends on the closing chord.
std::vector<Target> PlanRoute(const Score& score, const Performance& performance, std::span<const Jump> jumps);

}  // namespace hm::builder
