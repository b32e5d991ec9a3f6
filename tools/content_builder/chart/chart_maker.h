#pragma once

#include "chart/chart.h"
#include "music/performance.h"

namespace hm::builder {

/// The chart of a song. One that would break a rule is a mistake in the score.
Chart MakeChart(const Score& score, const Performance& performance);

}  // namespace hm::builder
