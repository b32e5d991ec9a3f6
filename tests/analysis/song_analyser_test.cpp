/*
 * Drives the analysers and the chart generator as components of a running app, with the analysis
 * on worker threads. Tests therefore wait in real time for the workers and then check what was
 * published: messages in Inbox, events of a provider, or a chart file. ChartGenerator builds on
 * the SongAnalyser fixture, so generator, analyser and inbox sit on one object.
 */
#include <gmock/gmock.h>

#include "analysis/analyser/analysis_event_provider.h"
#include "analysis/analyser/vorlantis.h"
#include "analysis/analyser/vorlantis_ex.h"
#include "analysis/charts/basic_controller.h"
#include "analysis/charts/diy_notes_writer.h"
#include "analysis/songs/diy_sound_asset.h"
#include "content/localisation/language_manager.h"
#include "engine/core/thread_pool.h"
#include "engine/format/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "framework/notices/toast_wnd.h"
#include "support/click_track.h"
#include "support/test_app.h"

namespace hm {
namespace {

using namespace testing;

// An interval longer than the clip, such as 99, gives silence under the same name, which tells
// stored results from fresh ones.
AudioClipPtr Clicks(std::string name, double seconds, double interval = 0.5) {
    return std::make_shared<AudioClip>(std::move(name), ClickTrack(seconds, interval, 44'100, 1));
}

struct Inbox : Component {
    std::vector<std::string> messages;
    void OnMessage(std::string_view name, const std::any&) override { messages.emplace_back(name); }
};

class SongAnalyser : public Test {
protected:
    void Load(AudioClipPtr clip) {
        analyser->NewSong(std::move(clip));
        ASSERT_TRUE(app.AwaitInRealTime([&] { return analyser->SongLoaded(); }));
    }

    void LetWorkersEnd() {
        ASSERT_TRUE(app.AwaitInRealTime([] { return !Global<ThreadPool>().IsBusy(); }));
        // The extra frames give a stale result its chance to appear before a test claims that
        // there is none.
        app.RunFrames(10);
    }

    // Declared first, so that it is built before the objects below and outlives them.
    TestApp app;
    Ref<SceneObject> tools = SceneObject::Create("DIYTools");
    Ref<Vorlantis> analyser = tools->Add<Vorlantis>();
    Ref<Inbox> inbox = tools->Add<Inbox>();
};

TEST_F(SongAnalyser, OnlyTheClipAskedForLastIsPublished) {
    analyser->NewSong(Clicks("running", 200));
    // One frame lets this analysis begin; the next clip is replaced before any frame has run.
    app.RunFrames();
    analyser->SetCalculateTempo(false);
    analyser->NewSong(Clicks("queued", 15));
    Load(Clicks("last", 20));
    LetWorkersEnd();
    EXPECT_THAT(inbox->messages, ElementsAre("OnReadyToPlay"));
    // 600 frames are 20 s, the length of the last clip; the others would give 6000 or 450.
    EXPECT_EQ(analyser->All().flux.size(), 600u);
    EXPECT_THAT(analyser->Beats(), Not(IsEmpty()));
}

TEST_F(SongAnalyser, SurvivesDeactivationDestructionAndQuittingInMidAnalysis) {
    const auto clip = Clicks("long", 200);
    const auto begin = [&](Vorlantis& target) {
        target.NewSong(clip);
        app.RunFrames();
    };
    begin(*analyser);
    tools->SetActive(false);
    tools->SetActive(true);
    // The analyser must take a new clip after being switched off in mid-work. 0.01 s is less than
    // one frame, so the last frame is -1.
    Load(Clicks("empty", 0.01));
    EXPECT_EQ(analyser->LastFrame(), -1);

    begin(*analyser);
    Destroy(tools);
    app.RunFrames();
    begin(*SceneObject::Create("other")->Add<Vorlantis>());
    app.Restart();
}

TEST_F(SongAnalyser, TakesOverAStoredAnalysisOnlyWhenItFits) {
    analyser->SetPreCalculate(true);
    analyser->SetStoreAnalyses(true);
    Load(Clicks("song", 20));
    const auto beats = analyser->Beats();
    const auto onsets = analyser->All().onsets.Frames();

    // Same name and length but silent: getting the old beats back shows that the stored analysis
    // was used and the sound ignored.
    Load(Clicks("song", 20, 99));
    EXPECT_EQ(analyser->Beats(), beats);
    EXPECT_EQ(analyser->All().onsets.Frames(), onsets);

    // One second more and the stored analysis no longer fits, so the silence is analysed.
    Load(Clicks("song", 21, 99));
    EXPECT_THAT(analyser->All().onsets.Frames(), IsEmpty());

    // With a damaged file the clip is analysed afresh, and its clicks are found.
    ASSERT_FALSE(WriteFileAtomically(app.DataFolder() / "song.rthm", "damaged"));
    Load(Clicks("song", 21));
    EXPECT_THAT(analyser->All().onsets.Frames(), Not(IsEmpty()));
    EXPECT_THAT(inbox->messages, SizeIs(4));
}

TEST_F(SongAnalyser, AnalysesAddedBandsAndReportsBadOnes) {
    const AnalysisData* twin = analyser->AddAnalysis(0, 350, "twin");
    // A band is turned down in two ways: null at once here, and for wide a logged message, looked
    // for after the load.
    EXPECT_EQ(analyser->AddAnalysis(0, 1, "low"), nullptr);
    analyser->AddAnalysis(0, 1024, "wide");
    Load(Clicks("song", 5));
    // The pointer from AddAnalysis stays good through the load, which fills the band it points to.
    EXPECT_EQ(analyser->GetAnalysis("twin"), twin);
    EXPECT_EQ(twin->flux, analyser->All().flux);
    EXPECT_TRUE(app.Logged("Invalid range for analysis wide."));
}

TEST_F(SongAnalyser, PlaybackPassesEveryEventOnceAndEnds) {
    Load(Clicks("song", 20));
    const auto provider = tools->Add<AnalysisEventProvider>();
    // Switched off while the listeners connect, so that enabling it announces the loaded song to
    // them.
    provider->SetEnabled(false);
    std::string song;
    std::vector<int> beats;
    std::vector<int> onsets;
    std::string quarters;
    provider->onNewSong.ConnectForever(
        [&](const std::string& name, int frames) { song = fmt::format("{} {}", name, frames); });
    provider->onBeat.ConnectForever([&](Beat beat) { beats.push_back(beat.index); });
    provider->onSubBeat.ConnectForever([&](Beat, int quarter) { quarters += std::to_string(quarter); });
    provider->onOnset.ConnectForever([&](OnsetType band, Onset onset) {
        if (band == OnsetType::All) onsets.push_back(onset.index);
    });
    provider->SetEnabled(true);
    EXPECT_EQ(song, "song 600");

    analyser->Play();
    ASSERT_TRUE(app.RunUntil([&] { return inbox->messages.back() == "OnEndOfSong"; }));
    EXPECT_FALSE(analyser->IsPlaying());
    // Equal lists show that each onset came once and in order.
    EXPECT_EQ(onsets, analyser->All().onsets.Frames());
    EXPECT_THAT(analyser->Beats(), SizeIs(beats.size()));
    EXPECT_THAT(quarters, StartsWith("123012301230"));
}

TEST_F(SongAnalyser, AProviderCatchesUpToItsLookAheadInOneBurst) {
    const auto provider = tools->Add<AnalysisEventProvider>();
    Load(Clicks("song", 20));
    std::vector<int> frames;
    provider->onFrameChanged.ConnectForever([&](int frame, int) { frames.push_back(frame); });
    provider->targetOffset = 4;
    app.RunFrames();
    // A single frame delivers everything up to the look-ahead of 4, before playback starts.
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3));

    analyser->Play();
    app.RunSeconds(1);
    EXPECT_EQ(frames.back(), analyser->CurrentFrame() + 4);
    provider->targetOffset = 9999;
    app.RunFrames();
    // The target of 9999 is not followed all the way: the offset is held at 275.
    EXPECT_EQ(provider->offset, 275);
}

TEST_F(SongAnalyser, TheReducedAnalyserSumsUpTheTempo) {
    const auto reduced = tools->Add<VorlantisEx>();
    reduced->NewSong(Clicks("song", 40));
    ASSERT_TRUE(app.AwaitInRealTime([&] { return reduced->SongLoaded(); }));
    EXPECT_NEAR(reduced->MeanBeatLength(), 15, 0.1);
    EXPECT_NEAR(reduced->MeanBpm(), 120, 2);
    // The reduced analyser sends no message when it is ready, so its end is found by asking
    // SongLoaded.
    EXPECT_THAT(inbox->messages, IsEmpty());
}

class ChartGenerator : public SongAnalyser {
protected:
    ChartStatus Generate(AudioClipPtr clip) {
        // Setting the clip starts the work; Status stays Working until the chart is written or
        // refused.
        generator->SetAudioClip(std::move(clip));
        EXPECT_TRUE(app.AwaitInRealTime([&] { return generator->Status() != ChartStatus::Working; }));
        return generator->Status();
    }

    Ref<BasicController> generator = tools->Add<BasicController>();
    std::filesystem::path folder = app.DataFolder() / "DIYNotes";
};

TEST_F(ChartGenerator, WritesTheChartOfASongAndOnlyHeadingsForSilence) {
    // The slash is dropped from the file name, which makes ab.txt. The silent clip below is named
    // ab and so replaces the same file.
    const auto clip = Clicks("a/b", 40);
    ASSERT_EQ(Generate(clip), ChartStatus::Written);
    const auto lines = Split(ReadFile(folder / "ab.txt").value(), '\n');
    EXPECT_EQ(lines.at(1), "StartTime\tEndTime\tDuring\tLineY\tLine1\tLine2\tLine3\tLine4\tLine5\tSound\tColor");
    // A note in lane 3 with obstacles in lanes 1 and 5, at 3033 ms, frame 91.
    EXPECT_EQ(lines.at(2), "3033\t0\t0\t0\t1201\t0\t1101\t0\t1201\t0\t0");
    // Beyond the rows there are two heading lines and the empty piece after the last line break.
    EXPECT_EQ(std::ssize(lines), DIYNotesWriter::noteNum() + 3);
    EXPECT_THAT(generator->cupTime, SizeIs(3));
    // The three cups are not counted as notes.
    EXPECT_EQ(generator->noteCount, DIYNotesWriter::noteNum() - 3);
    EXPECT_FALSE(DIYNotesWriter::isWriting());
    EXPECT_EQ(DIYSoundAsset::Instance().LoadDIY(), clip);

    ASSERT_EQ(Generate(Clicks("ab", 40, 99)), ChartStatus::Written);
    EXPECT_THAT(Split(ReadFile(folder / "ab.txt").value(), '\n'), ElementsAre(lines[0], lines[1], ""));
    EXPECT_THAT(generator->cupTime, IsEmpty());
    EXPECT_EQ(generator->noteCount, 0);
}

// The refusal shows even as the first notice of a launch, which an unforced one would be swallowed as.
TEST_F(ChartGenerator, ReportsAShortClipAndAChartThatCannotBeWritten) {
    const auto toast = SceneObject::Create("toast")->Add<ToastWnd>();
    toast->toastBg = toast->Object().Add<CanvasGroup>();
    // Hidden to begin with, so that the alpha checked below shows the refusal's effect.
    toast->toastBg->alpha = 0;
    toast->toastContent = toast->Object().Add<Text>();
    int refusals = 0;
    generator->onClipTooShort.ConnectForever([&] { ++refusals; });
    EXPECT_EQ(Generate(Clicks("short", 29.9)), ChartStatus::TooShort);
    EXPECT_GT(toast->toastBg->alpha, 0.5f);
    EXPECT_EQ(toast->toastContent->GetText(), LanguageManager::GetValidatedString("over_30_seconds_1"));
    ASSERT_FALSE(WriteFileAtomically(folder, "a file in the folder's place"));
    // 30 s is long enough here, so this run gets as far as writing and fails there, without
    // another refusal.
    EXPECT_EQ(Generate(Clicks("song", 30)), ChartStatus::WriteFailed);
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(DIYNotesWriter::isWriting());
    EXPECT_EQ(DIYSoundAsset::Instance().LoadDIY(), nullptr);
}

TEST_F(ChartGenerator, WritesNothingOnceCancelledAtAnyStage) {
    const auto clip = Clicks("song", 100);
    // Three moments to cancel: at once, while workers are busy, and once the analysis is loaded.
    const std::function<bool()> stages[] = {[] { return true; }, [] { return Global<ThreadPool>().IsBusy(); },
                                            [&] { return analyser->SongLoaded(); }};
    for (const auto& reached : stages) {
        generator->SetAudioClip(clip);
        // SongLoaded also ends the wait, in case the busy moment passes unseen between two checks.
        ASSERT_TRUE(app.AwaitInRealTime([&] { return reached() || analyser->SongLoaded(); }));
        generator->Cancel();
        LetWorkersEnd();
        EXPECT_FALSE(std::filesystem::exists(folder / "song.txt"));
    }
    // A cancellation must not stick: the same clip can be charted afterwards.
    EXPECT_EQ(Generate(clip), ChartStatus::Written);
}

}  // namespace
}  // namespace hm
