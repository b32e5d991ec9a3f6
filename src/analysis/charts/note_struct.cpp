/*
 * Builds chart rows from lane codes and a start time; in a note's row, random draws decide how far
 * the walls reach inward from the edges.
 */
#include "analysis/charts/note_struct.h"

#include <algorithm>

namespace hm {
namespace {

using LaneCodes = std::array<int, noteStruct::laneCount>;

// Fills the first six members in their declared order and leaves the rest 0, so reordering
// noteStruct would break it.
noteStruct Row(const LaneCodes& lanes, int startTime) {
    return {lanes[0], lanes[1], lanes[2], lanes[3], lanes[4], startTime};
}

}  // namespace

noteStruct noteStruct::CreateNote(int lane, int startTime, float addObstacleRate, std::mt19937& random) {
    std::uniform_real_distribution<float> chance;
    const bool extraObstacles = addObstacleRate > 0 && chance(random) <= addObstacleRate;
    if (lane < 1 || lane > laneCount) return Row({}, startTime);

    // Obstacles always form walls from the edges; the usual ones leave the lane beside the note free.
    const int roomLeft = lane - 1;
    const int roomRight = laneCount - lane;
    int wallLeft = 0;
    int wallRight = 0;
    if (roomLeft == roomRight) {
        wallLeft = wallRight = 1;
    } else {
        // The wall stands on the roomier side and stops one lane short: for lane 2 the right side
        // has 3 lanes, so 0 to 2 obstacles reach lane 4 at most and lane 3 stays free.
        const int wall = std::uniform_int_distribution(0, std::max(roomLeft, roomRight) - 1)(random);
        (roomLeft > roomRight ? wallLeft : wallRight) = wall;
    }
    if (extraObstacles) {
        // Lane 5 can only be walled on the left and lane 1 only on the right; in between, a draw
        // decides.
        if (roomRight == 0 || (roomLeft > 0 && chance(random) > 0.5f)) {
            wallLeft = roomLeft;
        } else {
            wallRight = roomRight;
        }
    }

    LaneCodes lanes{};
    lanes[lane - 1] = noteCode;
    std::fill_n(lanes.begin(), wallLeft, obstacleCode);
    std::fill_n(lanes.rbegin(), wallRight, obstacleCode);
    return Row(lanes, startTime);
}

noteStruct noteStruct::CopyNoteAddCup(const noteStruct& row) {
    LaneCodes lanes = row.Lanes();
    std::ranges::replace(lanes, noteCode, cupCode);
    return Row(lanes, row.StartTime);
}

noteStruct noteStruct::ReplaceJump(float during, int startTime) {
    noteStruct row = Row({jumpCode, jumpCode, jumpCode, jumpCode, jumpCode}, startTime);
    row.During = static_cast<int>(during * 700);
    return row;
}

}  // namespace hm
