#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "analysis/signal/frame_map.h"

namespace hm {

/// The start of a sound in one band. Onsets are ordered by strength, and a missing one is below all others.
struct Onset {
    int index = 0;       ///< The frame.
    float strength = 0;  ///< The flux at that frame.
    int rank = 0;        ///< 0 to 5: how much it stands out from its neighbours.

    std::partial_ordering operator<=>(const Onset& other) const { return strength <=> other.strength; }
    std::partial_ordering operator<=>(float value) const { return strength <=> value; }
};

inline float StrengthOf(const std::optional<Onset>& onset) {
    return onset ? onset->strength : 0;
}

/// The standard bands, in the analyser's order.
enum class OnsetType { Low, Mid, High, All };

/// The results of one band. Each list has one value per frame.
struct AnalysisData {
    std::string name;
    std::vector<float> magnitude;
    std::vector<float> flux;  ///< The rise of the magnitude since the frame before.
    std::vector<float> magnitudeSmooth;
    std::vector<float> magnitudeAvg;  ///< The mid-line between the troughs and the peaks of the smoothed magnitude.
    FrameMap<Onset> onsets;

    std::optional<Onset> GetOnset(int frame) const {
        if (!onsets.Contains(frame)) return std::nullopt;
        return onsets.Map().at(frame);
    }
};

}  // namespace hm
