/*
 * Turns recorded durations into percentiles and prints each figure as one line, flushed at once.
 */
#include "game/figures.h"

#include <algorithm>

#include <fmt/format.h>

namespace hm {

double Timings::Percentile(int percent) const {
    std::vector<double> sorted = samples_;
    std::ranges::sort(sorted);
    // With 240 samples the median is index 120, the 121st smallest; no samples throws.
    return sorted.at(sorted.size() * percent / 100);
}

void Report(std::string_view what, double value, std::string_view unit, std::optional<double> atMost) {
    fmt::print("{:<56}{:>9.4g} {:<4}", what, value, unit);
    if (atMost) fmt::print("at most {:<6}{}", *atMost, value <= *atMost ? "" : "MISSED");
    fmt::print("\n");
    std::fflush(stdout);
}

}  // namespace hm
