/*
 * Checks how onsets become the five-lane rows of a chart: which onsets are taken, where each note
 * may go, what obstacles surround it and which notes turn into cups. Much of this is random, so
 * many seeds or draws are gathered and compared as sets or rates. Picture turns a row into text,
 * and RowsWithGaps builds rows from the distances between onsets alone.
 */
#include "analysis/charts/chart_rows.h"

#include <gmock/gmock.h>

namespace hm {
namespace {

using namespace testing;

/// A row as five characters: "o" a note, "C" a cup, "#" an obstacle.
std::string Picture(const noteStruct& row) {
    // at() throws for a code outside the map, so an unknown one fails the test.
    std::string picture;
    for (const int code : row.Lanes())
        picture += std::map{std::pair{0, '.'}, {1101, 'o'}, {1201, '#'}, {1501, 'C'}}.at(code);
    return picture;
}

int LaneOf(const noteStruct& row) {
    // Lanes count from 1. A row without a note gives 0, since npos becomes -1 in the cast.
    return static_cast<int>(Picture(row).find('o')) + 1;
}

/// The rows of strong onsets that start at 3.3 s and follow each other by these numbers of frames.
std::vector<noteStruct> RowsWithGaps(std::vector<int> gaps, unsigned seed, ChartOptions options = {}) {
    FrameMap<Onset> onsets;
    int frame = 100;
    // The added gap of 0 puts the first onset at frame 100, so {10} gives onsets at 100 and 110.
    gaps.insert(gaps.begin(), 0);
    for (const int gap : gaps) {
        frame += gap;
        onsets.Add(frame, {frame, 50, 5});
    }
    std::mt19937 random(seed);
    return GenerateRows(onsets, {.samples = 60 * 44'100}, options, random);
}

TEST(ChartRows, OnlyStrongWellRankedOnsetsWithRoomBecomeNotes) {
    FrameMap<Onset> onsets;
    // The fields are frame, strength and rank. 87 comes too early in the song and 1171 too late,
    // 100 is too weak, 110 ranks too low and 123 follows 121 too closely. That leaves 121 and 125,
    // at 4033 and 4166 ms.
    for (const Onset onset :
         {Onset{87, 50, 5}, {100, 5, 5}, {110, 50, 2}, {121, 6, 3}, {123, 90, 5}, {125, 6, 3}, {1171, 50, 5}}) {
        onsets.Add(onset.index, onset);
    }
    std::mt19937 random;
    const auto startsAt = [](int time) { return Field(&noteStruct::StartTime, time); };
    const ClipTiming timing{.samples = 40 * 44'100};
    EXPECT_THAT(GenerateRows(onsets, timing, {}, random), ElementsAre(startsAt(4033), startsAt(4166)));
    // Rank 3 no longer suffices, which removes 121 and 125 and so makes room for 123.
    EXPECT_THAT(GenerateRows(onsets, timing, {.diyNoteRank = 3}, random), ElementsAre(startsAt(4100)));
}

TEST(ChartRows, TheGapDecidesWhereTheNextNoteMayLie) {
    const struct {
        std::vector<int> gaps;
        std::set<int> lanes;
    } cases[] = {
        {{}, {3}},
        {{10}, {3}},
        {{11}, {2, 3, 4}},
        {{14}, {1, 2, 3, 4, 5}},
        {{29}, {1, 2, 3, 4, 5}},
        {{31}, {1, 5}},
        {{5, 5, 5, 13}, {2, 3, 4}},
        // Five notes in one lane: from here on the car has to move.
        {{5, 5, 5, 5, 13}, {2, 4}},
        {{5, 5, 5, 5, 19}, {1, 2, 4, 5}},
        {{5, 5, 5, 5, 31, 20}, {2, 3, 4, 5}},
    };
    for (const auto& [gaps, lanes] : cases) {
        std::set<int> seen;
        for (unsigned seed = 0; seed < 100; ++seed) seen.insert(LaneOf(RowsWithGaps(gaps, seed).back()));
        // Equal sets mean that every allowed lane turned up and no other did.
        EXPECT_EQ(seen, lanes) << PrintToString(gaps);
    }
}

TEST(ChartRows, TheGapDecidesHowOftenObstaclesComeClose) {
    const struct {
        int gap;
        bool isMusicMaker;
        double rate;
    } cases[] = {{14, false, 0}, {16, false, 0.5}, {16, true, 0.5}, {25, false, 0.5},
                 {25, true, 0},  {40, false, 0.8}, {40, true, 0}};
    for (const auto& [gap, isMusicMaker, rate] : cases) {
        int close = 0;
        for (unsigned seed = 0; seed < 500; ++seed) {
            const auto rows = RowsWithGaps({gap}, seed, {.isMusicMaker = isMusicMaker});
            ASSERT_EQ(Picture(rows[0]), "#.o.#");
            close += Value(Picture(rows[1]), ContainsRegex("#o|o#"));
        }
        // For a rate of 0.5 the standard deviation over 500 seeds is about 0.022, so 0.08 leaves
        // ample room. A rate of 0 admits no exception.
        EXPECT_NEAR(close / 500.0, rate, rate == 0 ? 0 : 0.08) << gap;
    }
}

TEST(ChartRows, EachLaneHasItsOwnObstaclePatterns) {
    // At rate 0 no obstacle touches the note; at rate 1 at least one does. Lane 6 lies outside the
    // row and yields an empty one.
    const struct {
        int lane;
        float rate;
        std::set<std::string> pictures;
    } cases[] = {
        {1, 0, {"o....", "o...#", "o..##", "o.###"}},
        {1, 1, {"o####"}},
        {2, 0, {".o...", ".o..#", ".o.##"}},
        {2, 1, {"#o...", "#o..#", "#o.##", ".o###"}},
        {3, 0, {"#.o.#"}},
        {3, 1, {"##o.#", "#.o##"}},
        {4, 0, {"...o.", "#..o.", "##.o."}},
        {4, 1, {"###o.", "...o#", "#..o#", "##.o#"}},
        {5, 0, {"....o", "#...o", "##..o", "###.o"}},
        {5, 1, {"####o"}},
        {6, 1, {"....."}},
    };
    std::mt19937 random;
    for (const auto& [lane, rate, pictures] : cases) {
        std::set<std::string> seen;
        for (int draw = 0; draw < 100; ++draw) seen.insert(Picture(noteStruct::CreateNote(lane, 0, rate, random)));
        EXPECT_EQ(seen, pictures);
    }
}

TEST(ChartRows, CupsGoToTheLastNotesUpToTheirTargets) {
    // The first target falls at 40 s of the 100: 40,000 gets the cup, 40,001 does not. Where the
    // notes end before the targets, each cup takes a different note, as with 5,000, 6,000 and
    // 7,000. Three notes alone get none.
    const struct {
        std::vector<int> times, cups;
    } cases[] = {
        {{10'000, 40'000, 40'001, 69'000, 89'000, 95'000}, {40'000, 69'000, 89'000}},
        {{4'000, 5'000, 6'000, 7'000}, {5'000, 6'000, 7'000}},
        {{80'000, 85'000, 92'000, 95'000}, {85'000}},
        {{30'000, 60'000, 80'000}, {}},
    };
    for (const auto& [times, cups] : cases) {
        std::vector<noteStruct> rows;
        for (const int time : times) rows.push_back({.Line1 = 1201, .Line3 = 1101, .StartTime = time});
        EXPECT_EQ(PlaceCups(rows, 100), cups);
        for (const auto& row : rows)
            EXPECT_EQ(Picture(row), std::ranges::count(cups, row.StartTime) ? "#.C.." : "#.o..");
    }
}

}  // namespace
}  // namespace hm
