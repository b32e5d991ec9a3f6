/*
 * Runs whole synthetic clips through the analysis and compares notes, beats, sections and raw
 * state with what the signal was built to contain. Frames are 1470 samples long, 30 a second at
 * 44.1 kHz, which turns seconds into the frame numbers expected here. Fingerprint reduces a
 * complete analysis to bytes, so that runs with different executors or channel counts can be
 * compared exactly.
 */
#include "analysis/signal/analysis_pass.h"

#include <gmock/gmock.h>

#include "analysis/cache/diy_song_data.h"
#include "analysis/charts/analyse_file.h"
#include "engine/core/thread_pool.h"
#include "support/audio_files.h"
#include "support/click_track.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

using namespace testing;

SampleView ViewOf(const DecodedAudio& audio) {
    return {audio.samples, audio.format.channels, audio.format.frequency};
}

/// Every result and all working state, as comparable bytes.
std::string Fingerprint(const DecodedAudio& audio, Executor pool = {}) {
    SongAnalysis analysis;
    AnalyseClip(ViewOf(audio), analysis, std::move(pool));
    return DIYSongData::Of(analysis, "").Encode();
}

TEST(AnalysisPass, NotesFallOnTheClicksOfAFileOfAnyShape) {
    constexpr int intervalMs = 470;
    const TempFolder folder;
    for (const auto& [frequency, channels] : {std::pair{44'100, 2}, {44'100, 1}, {48'000, 2}, {48'000, 6}}) {
        SCOPED_TRACE(fmt::format("{} Hz, {} channels", frequency, channels));
        WriteAudioFile(folder.Path() / "clicks.wav", ClickTrack(35, intervalMs / 1000.0, frequency, channels));
        const FileAnalysis result = AnalyseFile(folder.Path() / "clicks.wav");

        // At 44.1 kHz 35 s give 1050 frames; at 48 kHz 1,680,000 / 1470 is cut to 1142.
        EXPECT_EQ(result.frames, 35 * frequency / 1470);
        EXPECT_GE(result.notes.size(), 28u);
        // The remainder is how far a note lies behind its click. About one frame is allowed; a
        // note slightly early would leave a remainder near 470 and fail.
        for (const int time : result.notes) EXPECT_LE(time % intervalMs, 35) << time;
        EXPECT_THAT(result.ToJson(), HasSubstr(fmt::format(R"("notes":[{},)", result.notes.at(0))));
    }
}

TEST(AnalysisPass, BeatsLockOnToASteadyPulse) {
    SongAnalysis analysis;
    AnalyseClip(ViewOf(ClickTrack(60)), analysis);
    const BeatTracker& tracker = analysis.beatTracker;
    EXPECT_NEAR(tracker.Beats().size(), 120, 3);
    for (const auto& [frame, beat] : tracker.Beats()) {
        if (frame < 600) continue;  // The phase moves by only half a frame for each search.
        // 15 frames are half a second, hence 120 beats a minute.
        EXPECT_EQ(beat, (Beat{15, 120, frame}));
        // std::remainder measures to the nearest multiple, so a beat may be early or late: 614
        // gives -1.
        EXPECT_LE(std::abs(std::remainder(frame, 15)), 2) << frame;
    }
}

TEST(AnalysisPass, ALouderSectionIsMarkedWhereItBegins) {
    auto audio = Tone(60, 44'100, 1);
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        const float time = static_cast<float>(i) / 44'100;
        // The level rises fivefold at 29 s, frame 870; the slow wobble on top must not count as a
        // change of its own.
        audio.samples[i] *= (time < 29 ? 0.2f : 1) + 0.15f * std::sin(2 * time);
    }
    SongAnalysis analysis;
    AnalyseClip(ViewOf(audio), analysis);
    EXPECT_THAT(analysis.segmenter.Changes(), ElementsAre(Pair(AllOf(Ge(840), Le(910)), Gt(0))));
}

TEST(AnalysisPass, ResultsDependNeitherOnThreadsNorOnTheChannelCount) {
    const auto stereo = ClickTrack(25, 0.43);
    const std::string expected = Fingerprint(stereo);
    ThreadPool pool(2);
    // An inline executor and a pool of two threads must give the same bytes as no executor.
    // Comparing inside EXPECT_TRUE keeps a failure from printing them.
    EXPECT_TRUE(Fingerprint(stereo, [](auto job) { job(); }) == expected);
    EXPECT_TRUE(Fingerprint(stereo, [&](auto job) { pool.Submit(job); }) == expected);
    for (const int channels : {1, 6}) EXPECT_TRUE(Fingerprint(ClickTrack(25, 0.43, 44'100, channels)) == expected);
}

TEST(AnalysisPass, SilenceHasNoOnsetsAndTheSlowestTempo) {
    SongAnalysis analysis;
    // An interval longer than the clip leaves it silent.
    AnalyseClip(ViewOf(ClickTrack(40, 99)), analysis);
    EXPECT_THAT(analysis.Band(OnsetType::All).onsets.Frames(), IsEmpty());
    EXPECT_THAT(analysis.Band(OnsetType::All).magnitudeAvg, Each(0));
    EXPECT_THAT(analysis.segmenter.Changes(), IsEmpty());
    // 22.5 frames are 0.75 s, or 80 beats a minute.
    EXPECT_EQ(analysis.beatTracker.NextBeat(600).length, 22.5f);
}

TEST(AnalysisPass, TinyClipsAreNotReadPastTheirEnd) {
    // Lengths on both sides of a frame boundary: 4409 samples hold two whole frames, 4410 three.
    // Magnitudes above zero are expected from three frames on.
    for (const int samples : {0, 1469, 1470, 2940, 4409, 4410}) {
        const auto audio = Tone(samples / 44'100.0);
        SongAnalysis analysis;
        AnalyseClip(ViewOf(audio), analysis);
        const auto& magnitude = analysis.Band(OnsetType::All).magnitude;
        EXPECT_EQ(std::ssize(magnitude), audio.format.frames / 1470);
        EXPECT_EQ(std::ranges::any_of(magnitude, [](float value) { return value > 0; }), magnitude.size() >= 3);
    }
}

TEST(AnalysisPass, AStopRequestEndsItAfterTheFrameItIsOn) {
    const auto audio = Tone(20);
    SongAnalysis analysis;
    analysis.Init(ViewOf(audio).Timing());
    std::stop_source stop;
    // The first search is handed off in frame 330.
    AnalysisPass(analysis, ViewOf(audio), true, [&](auto) { stop.request_stop(); }).Run(0, 600, stop.get_token());
    // The executor drops the job and only requests the stop. Frame 330 is still completed, while
    // 331 keeps its initial zero.
    EXPECT_GT(analysis.Band(OnsetType::All).magnitude[330], 0);
    EXPECT_EQ(analysis.Band(OnsetType::All).magnitude[331], 0);
}

}  // namespace
}  // namespace hm
