/*
 * Carries a file through decoding, charting and storing to the start of the game, as one coroutine
 * that resumes frame by frame. Run owns a ClipRequest, then drives the BasicController by polling
 * its status, and after each wait checks that the loading board is still current. That board must
 * therefore be shown before Load or LoadSaved is started; PlaySaved does both. Failures go through
 * Fail, which shows a toast and switches to the board the caller named.
 */
#include "analysis/import/custom_song_loader.h"

#include "analysis/charts/basic_controller.h"
#include "analysis/charts/diy_notes_writer.h"
#include "analysis/import/clip_request.h"
#include "content/localisation/failure_toast.h"
#include "data/songs/diy_data.h"
#include "data/songs/song_data_manager.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "screens/home/songs/level_wnd.h"
#include "screens/play/loading/loading_wnd.h"
#include "services/analytics/analytic_helper.h"

namespace hm::CustomSongLoader {
namespace {

constexpr std::string_view fileScheme = "file://";
constexpr int customSceneId = 2002;
constexpr int customSongType = 1;
constexpr float toastSeconds = 2;
constexpr double pauseSeconds = 0.15;

bool IsStillWanted() {
    return WindowManager::Instance()->currentBoard == WndName::loading;
}

void Fail(WndName failureBoard, std::string_view toastKey, const std::string& error) {
    ShowFailureToast(toastKey, toastSeconds);
    WindowManager::Instance()->SwitchBoard(failureBoard);
    AnalyticHelper::FireEvent(Event_Type::btn_confirm, {{"error", error}});
}

void FailAsUnreadable(WndName failureBoard, const std::string& error) {
    Log::Error("{}", error);
    Fail(failureBoard, "diy_delete", error);
}

SongPtr StoreRecord(const std::string& name, const std::string& path) {
    const int songId = GlobalFunc::GetDIYSongId(name);
    const DIYData record{.songName = name,
                         .songId = songId,
                         .audioPath = std::string(fileScheme) + path,
                         .noteName = name,
                         .sceneId = customSceneId,
                         .type = customSongType,
                         .score = DIYData::GetDIYScore(songId)};
    SongPtr song = SongDataManager::CreatOneDIYData(record);
    record.WriteToPresis();
    return song;
}

Task Run(std::string path, Ref<BasicController> generator, WndName failureBoard) {
    ClipRequest request(path, IsPlayableLength);
    while (!request.IsDone() && IsStillWanted()) co_await NextFrame{};
    // Returning destroys the request, which asks the decoding to stop.
    if (!IsStillWanted()) co_return;

    // Taken only once the request is done, as get() on an unfinished future would block the frame.
    const ClipRequest::Result read = request.Take();
    if (!read.error.empty()) co_return FailAsUnreadable(failureBoard, read.error);
    Log::Error("{}", read.seconds);
    if (!read.clip) co_return Fail(failureBoard, "over_30_seconds_1", "tooShortOrTooLong");

    // This sets the status to Working, so the loop below cannot mistake an earlier Written for the
    // outcome of this clip.
    generator->SetAudioClip(read.clip);
    while (generator->Status() == ChartStatus::Working && IsStillWanted()) co_await NextFrame{};
    if (!IsStillWanted()) co_return generator->Cancel();
    // Idle counts as a failure too, as when something else cancels the generator during the wait.
    if (generator->Status() != ChartStatus::Written)
        co_return FailAsUnreadable(failureBoard, "The chart cannot be written");

    DIYNotesWriter::isWriting() = true;
    // Stored before the pause: a player who leaves during it does not enter the game, but the
    // record stays.
    const SongPtr song = StoreRecord(read.clip->name, path);
    co_await WaitSeconds{pauseSeconds};
    if (!IsStillWanted()) co_return;

    GameManager::Instance()->EnterGame(song, Event_Type::btn_main_play);
    AnalyticHelper::FireEvent(Event_Type::btn_confirm);
}

}  // namespace

void ShowLoadingBoard() {
    LevelManager::Instance()->levelType = LevelType::DIY;
    WindowManager::Instance()->SwitchBoard(WndName::loading);
    LoadingWnd::Instance()->SetDIYLoading();
}

Task Load(std::string path, Ref<BasicController> generator, WndName failureBoard) {
    Log::Error("{}{}", fileScheme, path);
    return Run(std::move(path), std::move(generator), failureBoard);
}

Task LoadSaved(std::string address) {
    // StoreRecord puts this prefix in front of the path, so it has to come off before the file is
    // opened and the record written again. An address without it passes unchanged.
    if (address.starts_with(fileScheme)) address.erase(0, fileScheme.size());
    return Run(std::move(address), LevelWnd::Instance()->GetDIYController(), WndName::level);
}

void PlaySaved(std::string address) {
    ShowLoadingBoard();
    GameManager::Instance()->StartCoroutine(LoadSaved(std::move(address)));
}

}  // namespace hm::CustomSongLoader
