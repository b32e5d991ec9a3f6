#include "catalogue/built_catalogue.h"
#include "chart/chart.h"

namespace hm::builder {
namespace {

using enum Item;

Chart FairChart() {
    return {.lengthMs = 20'000,
            .rows = {{1000, {none, note, none, none, obstacle}},
                     {1250, {none, none, note}},
                     {1400, {none, none, note}},
                     {2000, {obstacle, cup}},
                     {3000, {none, none, none, none, note}},
                     {12'000, {cup}},
                     {13'000, {cup}},
                     {14'000, {finishCoin}}},
            .jumps = {{9000, 1000}}};
}

TEST(ChartRules, NameWhatIsUnfair) {
    ASSERT_EQ(BrokenRule(FairChart()), std::nullopt);
    const struct {
        void (*spoil)(Chart&);
        const char* reason;
    } cases[] = {
        {[](Chart& c) { c.rows[1].timeMs = 1000; }, "a row is out of order at 1000 ms"},
        {[](Chart& c) { c.lengthMs = 14'000; }, "a row is out of order at 14000 ms"},
        {[](Chart& c) { c.rows[1].lanes[4] = note; }, "a row holds two notes at 1250 ms"},
        {[](Chart& c) { c.rows[1].timeMs = 1249; }, "the lane changes too soon at 1249 ms"},
        {[](Chart& c) { c.rows[3].lanes[3] = obstacle; }, "an obstacle is in the way at 2000 ms"},
        {[](Chart& c) { c.rows[4].lanes[3] = obstacle; }, "an obstacle is in the way at 3000 ms"},
        {[](Chart& c) { c.rows[5].lanes[0] = coin; }, "there are not exactly three cups"},
        {[](Chart& c) { c.rows[1].lanes[0] = finishCoin; }, "the run of coins does not follow the last note"},
        {[](Chart& c) { c.jumps[0].timeMs = 11'500; }, "a row lies in a gap at 12000 ms"},
        {[](Chart& c) {
             c.jumps.push_back({10'500, 500});
         },
         "the road is too short for the jump at 10500 ms"},
    };
    for (const auto& [spoil, reason] : cases) {
        Chart chart = FairChart();
        spoil(chart);
        EXPECT_EQ(BrokenRule(chart), reason);
    }
}

TEST(ChartRules, ACarThatNeverSteersCrashesAfterTheFirstBars) {
    for (const SongLevelData& song : ScoredSongs()) {
        std::vector<int> spikes;
        for (const NoteData& row : BuiltChart(song)) {
            if (row.Lines()[centreLane] == static_cast<int>(obstacle)) spikes.push_back(row.StartTime);
        }
        if (spikes.empty()) {
            ADD_FAILURE() << song.SongId << " can be finished without steering";
        } else {
            EXPECT_GE(spikes.front(), 5000) << song.SongId << " crashes before its first bars are over";
        }
    }
}

}  // namespace
}  // namespace hm::builder
