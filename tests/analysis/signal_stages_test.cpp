/*
 * Feeds each stage of the analysis by hand, without audio: a band gets single magnitudes, the beat
 * tracker gets beats and the segmenter a ready-made curve. The expected onsets, ranks, filled-in
 * beats and section changes can thus be worked out from the few numbers given.
 */
#include <gmock/gmock.h>

#include "analysis/signal/song_analysis.h"

namespace hm {
namespace {

using namespace testing;

/// The results of a band with these magnitudes at these frames, and silence between.
AnalysisData BandOf(const std::map<int, float>& magnitudes) {
    Analysis band(0, 1, "test");
    band.Init(400);
    for (int frame = 0; frame < 400; ++frame) {
        band.Analyze(std::vector{magnitudes.contains(frame) ? magnitudes.at(frame) : 0}, frame);
    }
    return band.Data();
}

TEST(BandAnalysis, AnOnsetIsAStrictFluxPeakAboveTheThreshold) {
    // 100 is too weak. 150 and 151 each rise by 20, so neither is a strict peak. 390 lies too near
    // the end of the 400 frames.
    const auto band = BandOf({{50, 40}, {100, 3}, {150, 20}, {151, 40}, {379, 40}, {390, 40}});
    EXPECT_THAT(band.onsets.Frames(), ElementsAre(50, 379));
    EXPECT_EQ(StrengthOf(band.GetOnset(50)), 40);
    // A frame without an onset compares below an onset and even below 0.
    EXPECT_TRUE(band.GetOnset(51) < band.GetOnset(50) && band.GetOnset(51) < 0.0f && band.GetOnset(50) > 39.0f);
}

TEST(BandAnalysis, TheNearestNeighboursThatAnOnsetStandsOutFromGiveItsRank) {
    const auto band =
        BandOf({{10, 10}, {20, 90}, {30, 20}, {40, 50}, {50, 40}, {60, 60}, {70, 10}, {130, 10}, {200, 80}, {320, 90}});
    // The onset at 50 shows the scale: its strength of 40 is below both nearest neighbours, 50 and
    // 60, but above the next two, 20 and 10, which gives 4 instead of 5.
    std::vector<int> ranks;
    for (const auto& [frame, onset] : band.onsets.Map()) ranks.push_back(onset.rank);
    // The onsets at 70 and 200 are ranked before the later neighbours that they would stand out from are found.
    EXPECT_THAT(ranks, ElementsAre(0, 0, 0, 5, 4, 5, 0, 5, 0, 0));
}

TEST(BeatTracker, FillsTheStartAndTheEndAtTheCommonestLength) {
    BeatTracker tracker;
    tracker.Init(1.0f / 30);
    for (int value = 0; value < 320; ++value) tracker.TrackBeat(0);
    tracker.Settle();
    tracker.AddBeat(20, 11.25f);
    for (int frame = 40; frame <= 230; frame += 5) tracker.AddBeat(frame, 15.75f);

    tracker.FillStart();
    tracker.FillEnd();
    const auto& frames = tracker.BeatIndices();
    // The commonest length is 15.75, with 39 beats against one. It takes the beats back from 40 in
    // steps of 16 and on from 230 in steps of 15. The lone beat at 20 gives way to the filled
    // ones.
    EXPECT_THAT(std::vector(frames.begin(), frames.begin() + 4), ElementsAre(8, 24, 40, 45));
    EXPECT_THAT(std::vector(frames.end() - 5, frames.end()), ElementsAre(230, 245, 260, 275, 290));
}

TEST(BeatTracker, AnswersWhereAFrameLiesInItsBeat) {
    BeatTracker tracker;
    tracker.Init(1.0f / 30);
    EXPECT_EQ(tracker.NextBeat(5), Beat{});
    EXPECT_EQ(tracker.IsBeat(0, 0), 0);
    for (const int frame : {16, 32, 48}) tracker.AddBeat(frame, 16);

    // Kind 1 is on a beat, 2 halfway and 4 at a quarter. With beats 16 apart, halfway is 8 frames,
    // which passes a min of 8 but not 9; on a beat, min does not matter. Before the first beat and
    // after the last, both neighbours are that beat.
    const struct {
        int frame, min, kind, previous, next;
    } cases[] = {
        {32, 99, 1, 16, 32}, {24, 8, 2, 16, 32}, {24, 9, 0, 16, 32}, {28, 4, 4, 16, 32}, {20, 0, 4, 16, 32},
        {28, 5, 0, 16, 32},  {31, 0, 0, 16, 32}, {3, 0, 0, 16, 16},  {60, 0, 0, 48, 48},
    };
    for (const auto& [frame, min, kind, previous, next] : cases) {
        EXPECT_EQ(tracker.IsBeat(frame, min), kind) << frame;
        EXPECT_EQ(tracker.PrevBeatIndex(frame), previous) << frame;
        EXPECT_EQ(tracker.NextBeatIndex(frame), next) << frame;
    }
    // Four frames into a beat of 16 make a quarter.
    EXPECT_EQ(tracker.BeatTimer(20), 0.25f);
    EXPECT_EQ(tracker.BeatTimer(60), 0);
}

TEST(Segmenter, ARampMustBeLargeEnoughForItsKindAndEnding) {
    // A rise of 6.6 counts and one of 6 does not; for falls, 11 counts and 10 does not. A fall of
    // 12 at slope -0.06 is still too gentle, and one that ends in a rise has to be larger: 16
    // passes, 11 does not.
    const struct {
        float slope;
        int frames;
        float slopeAfter;
        bool isChange;
    } cases[] = {
        {0.06f, 110, 0, true}, {0.06f, 100, 0, false}, {0.06f, 110, -0.05f, false}, {-0.06f, 200, 0, false},
        {-0.1f, 110, 0, true}, {-0.1f, 100, 0, false}, {-0.1f, 110, 0.045f, false}, {-0.1f, 160, 0.045f, true},
    };
    for (const auto& [slope, frames, slopeAfter, isChange] : cases) {
        AnalysisData band{.magnitudeAvg = std::vector<float>(11, 50)};
        for (int i = 0; i < frames + 5; ++i) {
            band.magnitudeAvg.push_back(band.magnitudeAvg.back() + (i < frames ? slope : slopeAfter));
        }
        band.magnitudeSmooth = band.magnitudeAvg;
        // This jump in the smoothed curve sets the place of the change, which is reported one
        // frame before it, at 40.
        band.magnitudeSmooth[41] += 100 * slope;

        Segmenter segmenter(band);
        for (int frame = -3; frame < frames + 15; ++frame) segmenter.DetectChanges(frame);
        SCOPED_TRACE(fmt::format("{} for {}, then {}", slope, frames, slopeAfter));
        EXPECT_EQ(segmenter.ChangeIndices(), isChange ? std::vector{40} : std::vector<int>{});
        // The value is the level at the end of the ramp, with the sign of its direction: 50 - 0.1
        // * 110 gives -39.
        EXPECT_NEAR(segmenter.NextChange(0), isChange ? std::copysign(50 + slope * frames, slope) : 0, 0.01);
    }
}

}  // namespace
}  // namespace hm
