#pragma once

#include <random>
#include <span>
#include <vector>

#include "analysis/charts/note_struct.h"
#include "analysis/signal/analysis_data.h"
#include "analysis/signal/frames.h"

namespace hm {

/// What the developer tools can change about generated charts. The game's own are `Global<ChartOptions>()`.
struct ChartOptions {
    int diyNoteRank = 2;        ///< Only onsets of a higher rank become notes.
    bool isMusicMaker = false;  ///< Charts for the catalogue get no extra obstacles after long gaps.
};

/// One note row for each strong onset. The longer the gap before a note, the further the car may have to move.
/// The rows' times do not depend on `random`.
std::vector<noteStruct> GenerateRows(const FrameMap<Onset>& onsets, ClipTiming timing, ChartOptions options,
                                     std::mt19937& random);

/// Puts cups on the last notes up to 40, 70 and 90 % of the song, and returns their times, ascending.
std::vector<int> PlaceCups(std::span<noteStruct> rows, float songSeconds);

}  // namespace hm
