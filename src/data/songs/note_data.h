#pragma once

#include <array>
#include <string>

#include "data/table/column.h"

namespace hm {

/// One row of a chart: what stands on the five lanes at one moment of the song.
struct NoteData {
    static Columns<NoteData> TableColumns();
    int Key() const { return 0; }

    /// The item codes from left to right; 0 is an empty lane.
    std::array<int, 5> Lines() const { return {Line1, Line2, Line3, Line4, Line5}; }

    int StartTime = 0;  ///< Milliseconds from the start of the song.
    int EndTime = 0;
    int LineY = 0;     ///< 1 raises the row's items above the road.
    float During = 0;  ///< Milliseconds of a small jump or of a drift.
    int Line1 = 0;
    int Line2 = 0;
    int Line3 = 0;
    int Line4 = 0;
    int Line5 = 0;
    std::string Sound;
    int Color = 0;  ///< The scenery's colour id.
};

}  // namespace hm
