/*
 * Runs a batch as a chain of coroutines: each source file is loaded, charted by the shared
 * `BasicController` and copied into the project, one after another. Songs that get that far
 * collect in `songDataStrList_`. Only at the end are they sorted and given workbook rows, and each
 * source is deleted after its row. A failure along the way leaves the source in place.
 */
#include "devtools/chart_maker/music_maker.h"

#include <nlohmann/json.hpp>

#include "analysis/charts/basic_controller.h"
#include "analysis/charts/chart_rows.h"
#include "analysis/charts/diy_notes_writer.h"
#include "analysis/import/clip_request.h"
#include "data/songs/song_data_manager.h"
#include "devtools/chart_maker/sheet_row_writer.h"
#include "devtools/chart_maker/workbook.h"
#include "devtools/load_content.h"
#include "engine/host/host_settings.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "engine/ui/controls/button.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

bool IsLongEnough(float seconds) {
    return seconds >= BasicController::minClipSeconds;
}

bool SevenInTen() {
    return Random::Range(0, 10) < 7;
}

bool Copy(const fs::path& from, const fs::path& to) {
    const auto bytes = ReadFile(from);
    // A failed read becomes an I/O error, so both kinds of failure share one log line.
    const std::error_code error = bytes ? WriteFileAtomically(to, *bytes) : make_error_code(std::errc::io_error);
    if (error) Log::Error("Cannot copy {} to {}: {}", from.string(), to.string(), error.message());
    return !error;
}

void Remove(const fs::path& file) {
    std::error_code error;
    // A file that does not exist is no error here; only a failed deletion is logged.
    fs::remove(file, error);
    if (error) Log::Error("Cannot delete {}: {}", file.string(), error.message());
}

std::vector<std::string> ReadNameList(std::string_view file) {
    const auto text = ReadFile(App().Env().installFolder / "assets" / "LocalData" / file);
    std::vector<std::string> names;
    // A missing file reads as an empty array. Malformed JSON gives a discarded value instead of an
    // exception, and as that is no string, the list stays empty.
    for (const auto& name : nlohmann::json::parse(text.value_or("[]"), nullptr, /*allow_exceptions=*/false)) {
        if (name.is_string()) names.push_back(name);
    }
    return names;
}

}  // namespace

void MusicMaker::Start() {
    StartCoroutine(Prepare());
}

// The button is connected after the content, paths and controller are in place, so a click cannot
// start a batch too early.
Task MusicMaker::Prepare() {
    co_await LoadContent();
    ReadSettings();
    basicController_ = Object().Get<BasicController>();
    FindObject("Button")->Get<Button>()->onClick.Connect(this, &MusicMaker::ProcessMusic);
    Log::Info("Songs are taken from {}", musicSourceDicPath.string());
}

void MusicMaker::ReadSettings() {
    const HostSettings& settings = Global<HostSettings>();
    // An empty setting falls back to the given name inside the data folder.
    const auto pathOr = [](const std::string& setting, const fs::path& inDataFolder) {
        return setting.empty() ? App().Env().dataFolder / inDataFolder : fs::path(setting);
    };
    tablePath = pathOr(settings.chartMakerWorkbook, "sounddata.xlsx");
    musicSourceDicPath = pathOr(settings.chartMakerSourceFolder, "NewSongs");
    const fs::path target = pathOr(settings.chartMakerTargetFolder, "AssetsPackage");
    musicTargetDicPath = target / "Songs";
    noteTargetDicPath = target / "Notes";
    supplierEnding = settings.chartMakerSupplierEnding.empty() ? " Stock.mp3" : settings.chartMakerSupplierEnding;
}

int MusicMaker::GetZMusicNum() {
    const auto& songs = SongDataManager::Instance().GetAllItem();
    Log::Error("{}", songs.size());
    return static_cast<int>(
        std::ranges::count_if(songs, [](const SongPtr& song) { return song->SongId >= firstSongId; }));
}

void MusicMaker::ProcessMusic() {
    // Batches share the controller and the song list, so a second one must not start while the
    // first is suspended.
    if (!batch_.IsRunning()) batch_ = StartCoroutine(RunBatch());
}

Task MusicMaker::RunBatch() {
    Global<ChartOptions>().isMusicMaker = true;
    // Continues after the songs of former batches: with five of them the first new id is 11005.
    // This relies on their ids having no gaps.
    const int startIndex = firstSongId + GetZMusicNum();
    Log::Error("{}", startIndex);

    songDataStrList_.clear();
    for (const fs::path& file : SourceFiles(musicSourceDicPath, false)) {
        // The id comes from the number of finished songs, so a failed file uses none up: if 11006
        // fails, the next file gets 11006. Each song must therefore be finished before the next id
        // is taken.
        const int songId = startIndex + static_cast<int>(songDataStrList_.size());
        const auto data = TempSongData::FromFileName(file.filename().string(), songId, supplierEnding);
        if (!data) continue;
        const MadeSong song{*data, file};
        co_await CreateNotePoint(song);
    }

    SortSongDataStr(startIndex);
    Global<ChartOptions>().isMusicMaker = false;
    Log::Error("哦了~~");
}

// The ending is compared exactly, so "a.MP3" is not taken. A subfolder that cannot be read logs
// its own error and does not stop the search of this one.
std::vector<fs::path> MusicMaker::SourceFiles(const fs::path& folder, bool withSubFolders) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unknownKind;
        if (withSubFolders && entry->is_directory(unknownKind)) {
            std::ranges::move(SourceFiles(entry->path(), true), std::back_inserter(files));
        } else if (entry->path().extension() == ".mp3") {
            files.push_back(entry->path());
        }
    }
    if (error) Log::Error("{}: {}", folder.string(), error.message());
    // Directory order is unspecified; sorting makes the order in which ids are given out
    // repeatable.
    std::ranges::sort(files);
    return files;
}

// The song is taken by value because the coroutine changes it and needs it across suspensions.
Task MusicMaker::CreateNotePoint(MadeSong song) {
    ClipRequest request(song.source, IsLongEnough);
    while (!request.IsDone()) co_await NextFrame{};
    const ClipRequest::Result read = request.Take();
    // No clip and no error text means that `IsLongEnough` turned the file down.
    if (!read.clip) co_return Log::Error("{}: {}", song.source.string(), read.error.empty() ? "too short" : read.error);

    // `CopyIntoProject` looks for the finished chart under this same name.
    read.clip->name = song.data.chartName;
    basicController_->SetAudioClip(read.clip);
    while (basicController_->Status() == ChartStatus::Working) co_await NextFrame{};
    if (basicController_->Status() != ChartStatus::Written) co_return;
    DIYNotesWriter::isWriting() = true;
    Log::Info("{}点文件生成", read.clip->name);

    // The rating needs the note count, so it has to wait until the chart is written.
    song.data.Rate(DIYNotesWriter::noteNum(), read.seconds);
    // Price and scene are drawn separately, so neither depends on the other.
    song.data.soldForDiamonds = !SevenInTen();
    song.data.scene = SevenInTen() ? 2002 : 2001;
    if (CopyIntoProject(song)) songDataStrList_.push_back(std::move(song));
}

bool MusicMaker::CopyIntoProject(const MadeSong& song) const {
    const std::string chartFile = song.data.chartName + ".txt";
    const fs::path audioCopy = musicTargetDicPath / (song.data.chartName + ".mp3");

    const bool hasAudio = Copy(song.source, audioCopy);
    // The chart is copied only if the audio was. When the chart fails, the audio copy is taken
    // back, so that no song is left with only half its files.
    const bool hasBoth = hasAudio && Copy(basicController_->txtpath / chartFile, noteTargetDicPath / chartFile);
    if (hasAudio && !hasBoth) Remove(audioCopy);
    // The controller's own chart file goes in either case; a retry generates it again.
    Remove(basicController_->txtpath / chartFile);
    return hasBoth;
}

// Sort ids rise with the notes per minute, and ties keep their file order. If song 11005 has 200
// and song 11006 has 150, song 11006 gets sort id 11005 and song 11005 gets 11006.
void MusicMaker::SortSongDataStr(int startSortId) {
    std::ranges::stable_sort(songDataStrList_, {}, [](const MadeSong& song) { return song.data.noteNumPerMinutes; });
    try {
        for (int sortId = startSortId; const MadeSong& song : songDataStrList_) {
            SheetRowWriter::AddExcelData(tablePath, song.data.Row(sortId++));
            // The source goes only after its row is in the workbook. A `WorkbookError` leaves the
            // loop before this line, so that song and all later ones keep their sources.
            Remove(song.source);
        }
    } catch (const WorkbookError&) {
        Log::Error("The songs without a row stay in {}", musicSourceDicPath.string());
    }
}

const std::vector<std::string>& MusicMaker::AllTables() {
    // The optional tells "not read yet" from "read, but empty", so an empty list is not read
    // again.
    if (!allTables_) {
        allTables_ = ReadNameList("Tables.json");
        Log::Info("Preload Tables Files {}", fmt::join(*allTables_, ","));
        Log::Info("Preload Local Files {}", fmt::join(ReadNameList("Local.json"), ","));
    }
    return *allTables_;
}

}  // namespace hm
