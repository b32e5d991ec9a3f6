/*
 * Turns one decoded clip into a chart file, spread over several frames. SetAudioClip drops earlier
 * work and hands the clip to the analyser; the ready message then starts CreatePoint, which builds
 * the rows, puts cups on some of them and passes them to WriteChart. Callers poll the status for
 * the outcome. Cancel stops the coroutine as well as resetting the status, so an abandoned chart
 * cannot report itself later.
 */
#include "analysis/charts/basic_controller.h"

#include "analysis/analyser/vorlantis.h"
#include "analysis/charts/chart_rows.h"
#include "analysis/charts/diy_notes_writer.h"
#include "analysis/songs/diy_sound_asset.h"
#include "content/localisation/failure_toast.h"
#include "engine/core/application.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

constexpr float toastSeconds = 2;

}  // namespace

void BasicController::SetAudioClip(AudioClipPtr clip) {
    Cancel();
    // Set before NewSong, because OnMessage ignores a ready message while this is null.
    audioClip = std::move(clip);
    status_ = ChartStatus::Working;
    // The chart of an abandoned load must not pass for this one.
    DIYNotesWriter::isWriting() = true;
    Analyser()->NewSong(audioClip);
}

void BasicController::Cancel() {
    generation_.Stop();
    Analyser()->Cancel();
    audioClip = nullptr;
    status_ = ChartStatus::Idle;
}

void BasicController::OnMessage(std::string_view name, const std::any& /*data*/) {
    if (name == Vorlantis::readyMessage && audioClip) generation_ = StartCoroutine(CreatePoint(audioClip));
}

Ref<Vorlantis> BasicController::Analyser() const {
    return Object().GetOrAdd<Vorlantis>();
}

Task BasicController::CreatePoint(AudioClipPtr clip) {
    // Cleared before the length test, so a clip that is too short does not keep the rows of the
    // previous chart.
    cupTime.clear();
    timePointConfigList.clear();
    Log::Info("{}: {} s, {} samples", clip->name, clip->Length(), clip->Samples());
    if (clip->Length() < minClipSeconds) {
        status_ = ChartStatus::TooShort;
        ShowFailureToast("over_30_seconds_1", toastSeconds);
        onClipTooShort.Emit();
        co_return;
    }

    PrepareFolder();
    while (!Analyser()->SongLoaded()) co_await NextFrame{};
    timePointConfigList =
        GenerateRows(Analyser()->All().onsets, Analyser()->Timing(), Global<ChartOptions>(), Random::Generator());
    co_await NextFrame{};

    cupTime = PlaceCups(timePointConfigList, clip->Length());
    // Each cup takes the place of one row's note, so 120 rows with 3 cups leave 117.
    noteCount = static_cast<int>(timePointConfigList.size() - cupTime.size());
    Log::Error("{}", noteCount);
    co_await NextFrame{};

    WriteChart(clip);
}

void BasicController::PrepareFolder() {
    txtpath = App().Env().dataFolder / "DIYNotes";
    // Not examined here: if the folder is missing after this, writing the file fails and
    // WriteChart sets WriteFailed.
    std::error_code reportedByTheWrite;
    if (std::filesystem::create_directories(txtpath, reportedByTheWrite)) {
        Log::Error("add to path :         {}", txtpath.string());
    }
}

void BasicController::WriteChart(const AudioClipPtr& clip) {
    if (const auto error = DIYNotesWriter::write(clip->name + ".txt", timePointConfigList, txtpath)) {
        Log::Error("Cannot write the chart of {}: {}", clip->name, error.message());
        status_ = ChartStatus::WriteFailed;
        return;
    }
    status_ = ChartStatus::Written;
    DIYSoundAsset::Instance().SetDIYAudioClip(clip);
    PrintAllPoints();
}

void BasicController::PrintAllPoints() const {
    Log::Error("{0:=<40}\n{1}{0:=<40}", "", DIYNotesWriter::ChartText(timePointConfigList));
}

}  // namespace hm
