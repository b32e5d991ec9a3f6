#pragma once

#include <array>
#include <random>

namespace hm {

/// One row of a generated chart: the item code on each lane at one time. Times are in milliseconds.
struct noteStruct {
    static constexpr int laneCount = 5;
    static constexpr int noteCode = 1101;
    static constexpr int obstacleCode = 1201;
    static constexpr int cupCode = 1501;
    static constexpr int jumpCode = 1601;

    int Line1 = 0;
    int Line2 = 0;
    int Line3 = 0;
    int Line4 = 0;
    int Line5 = 0;
    int StartTime = 0;
    int Sound = 0;
    int Color = 0;
    int During = 0;
    int LineY = 0;
    int EndTime = 0;

    /// A note on a lane from 1 to 5 with some obstacles at the far edge, and with that chance more right beside it.
    static noteStruct CreateNote(int lane, int startTime, float addObstacleRate, std::mt19937& random);
    /// The row's lanes and time, with a trophy cup on its note.
    static noteStruct CopyNoteAddCup(const noteStruct& row);
    static noteStruct ReplaceJump(float during, int startTime);

    std::array<int, laneCount> Lanes() const { return {Line1, Line2, Line3, Line4, Line5}; }
    bool IsEmpty() const { return Lanes() == std::array<int, laneCount>{}; }
};

}  // namespace hm
