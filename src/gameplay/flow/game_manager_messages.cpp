// The game flow's answers to the messages of the boards' buttons.

#include "data/state/data_manager.h"
#include "engine/core/message_bus.h"
#include "engine/core/time.h"
#include "framework/boards/window_manager.h"
#include "framework/messages/message_types.h"
#include "gameplay/cameras/camera_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/pause/continue_wnd.h"
#include "screens/play/pause/pause_wnd.h"
#include "screens/play/settings/game_setting.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

void SwitchTo(WndName board) {
    WindowManager::Instance()->SwitchBoard(board);
}

WndName CurrentBoard() {
    return WindowManager::Instance()->currentBoard;
}

// The camera of ShowJieSuanCameraCar goes off in both cases; only the showroom's follows the
// argument, on for the way home and off for a song.
void ShowCarCameras(bool showroom) {
    CameraManager::Instance()->ShowCameraCar(showroom);
    CameraManager::Instance()->ShowJieSuanCameraCar(false);
}

}  // namespace

void GameManager::ListenToBoards() {
    using enum GameMessageType;
    // The declared pointer type picks the OnClickNextSong without a parameter from its two
    // overloads. A handler added here has to take no arguments and return nothing.
    const std::pair<GameMessageType, void (GameManager::*)()> handlers[] = {
        {GAME_PAUSE, &GameManager::OnClickSetPause},
        {GAME_RESUME, &GameManager::OnClickResume},
        {GAME_RESTART, &GameManager::OnClickGameRestart},
        {GAME_NEXT, &GameManager::OnClickNextSong},
        {UI_BACK_HOME, &GameManager::OnClickBackHome},
        {UI_BACK, &GameManager::OnClickGoBack},
        {UI_OPEN_CARSHOP, &GameManager::OnClickOpenCarShop},
        {UI_OPEN_CHEST, &GameManager::OnClickBackSettings},
        {UI_OPEN_SETTING, &GameManager::OnClickOpenSetting},
        {UI_OPEN_SHOP, &GameManager::OnClickOpenShop},
        {UI_OPEN_GAMESETTING, &GameManager::OnClickOpenGameSetting},
    };
    for (const auto& entry : handlers) {
        // The handler is copied into the lambda, because the table is local and gone by the time a
        // message arrives. The message's content is ignored.
        MessageBus::Listen(this, ToString(entry.first), "",
                           [this, handler = entry.second](const Message&) { (this->*handler)(); });
    }
}

// The page is taken from the current board, so this has to be called before the board is switched.
void GameManager::ReportButton(const char* buttonId) const {
    AnalyticDataHelper::SetButtonClick(buttonId, AnalyticDataHelper::GetPageName(CurrentBoard()), currentSongId);
}

void GameManager::ReportFromResultBoard(Event_Type event) const {
    if (CurrentBoard() == WndName::gameOver) AnalyticHelper::FireEvent(event, {{"songid", currentSongId}});
}

void GameManager::OnClickSetPause() {
    // During the run-in, after a crash and after the finish, other boards are in charge of the run.
    const auto player = PlayerController::Instance();
    if (!IsPlaying || !player) return;

    AnalyticHelper::FireEvent(Event_Type::show_PauseWnd,
                              {{"user_new", DataManager::IsFirstPlayInst() == 0}, {"song_id", currentSongId}});
    // The page is named directly here instead of being derived from the current board as in
    // ReportButton.
    AnalyticDataHelper::SetButtonClick("104", "ingame", currentSongId);
    player->StopGame();
    // Time stands still from here until something sets the scale back; on the way back into the
    // run ResumeLevelGameplay does so.
    Time::SetScale(0);
    SwitchTo(WndName::pause);
}

void GameManager::OnClickResume() {
    if (CurrentBoard() != WndName::pause) return;  // Its buttons can still be hit while it slides away.
    ReportButton("105");
    // A countdown that is already running is left to finish, so a second tap does not start
    // another.
    if (!PauseWnd::Instance()->countdownIsRunning) ContinueWnd::Instance()->UnPause();
    OnGameUnpause.Emit();
}

// The second half of resuming: time runs again and OnLevelStarts leads to GameStart, which raises
// IsPlaying.
void GameManager::OnClickResumeStart() {
    LevelManager::Instance()->ResumeLevelGameplay();
}

void GameManager::OnClickGameRestart() {
    UserIsFirst = false;
    // Both reports read the current board, so they come before the restart.
    ReportFromResultBoard(Event_Type::click_SettlementWnd_replay);
    ReportButton("103");
    ShowCarCameras(false);
    GameRestartCurrentLevel();
}

void GameManager::OnClickNextSong() {
    ReportFromResultBoard(Event_Type::click_SettlementWnd_nextsong);
    ShowCarCameras(false);
    EnterChosenSong(GetSongBySortId(true));
}

// With isByCar the choice is the same as for the result board's button. Otherwise the song shown
// in the popup wins, and a new one is drawn only if the popup has none.
void GameManager::OnClickNextSong(bool isByCar) {
    if (isByCar) return EnterChosenSong(GetSongBySortId(true));

    SongPtr song = PopWnd::Instance()->songleveldata;
    // Drawing replaces the list of candidates and starts a preload, so it is done only when it is
    // needed.
    if (!song) song = GetFreePopSong();
    if (song)
        AnalyticHelper::FireEvent(Event_Type::click_FreeSong_btn, {{"songId", fmt::format("songId_{}", song->SongId)}});
    EnterChosenSong(song);
}

// Ignores a null song, which spares the callers the check when there is nothing left to choose.
void GameManager::EnterChosenSong(const SongPtr& song) {
    if (!song) return;
    currentSongId = song->SongId;
    EnterGame(song, Event_Type::btn_main_play);
}

void GameManager::OnClickBackHome() {
    // Both reports on the way home depend on the current board, so they precede ShowLevelBoard.
    ReportButton("101");
    CarShopWnd::Instance()->ResetCarColor();
    ReportFromResultBoard(Event_Type::click_SettlementWnd_home);
    const auto showroom = DisplayCarManager::Instance();
    // Puts the selected car back on display before ShowLevelBoard turns the showroom's camera on.
    showroom->DisplayCarById(showroom->currentSelectCarId());
    ShowLevelBoard();
}

void GameManager::ShowLevelBoard() {
    ShowCarCameras(true);
    AnalyticHelper::FireEvent(Event_Type::show_main);
    // This has to come before the music is started below, because the delayed start stays silent
    // while isLevelLoaded is true.
    LevelManager::Instance()->UnloadLoadedLevel();
    WindowManager::Instance()->SetBottomActive(true);
    SwitchTo(WndName::level);
    // The flag is read and lowered in one step, so a pending popup holds the music back for one
    // way home and not for the next.
    if (!std::exchange(isHaveFreeSongPop, false)) StartDelayPlayBackgroudMusic();
}

void GameManager::OnClickOpenGameSetting() {
    ReportButton("201");
    GameSetting::Instance()->OpenOnSpeedPage();
}

void GameManager::OnClickGoBack() {
    WindowManager::Instance()->BackBoard();
}

void GameManager::ShowCarShopBoard() {
    SwitchTo(WndName::carShop);
}

void GameManager::ShowShopBuy() {
    SwitchTo(WndName::shop);
}

// Also answers UI_OPEN_CHEST, by way of OnClickBackSettings.
void GameManager::OnClickOpenSetting() {
    SwitchTo(WndName::settings);
}

void GameManager::OnClickOpenGift() {
    SwitchTo(WndName::gift);
}

void GameManager::OnClickOpenBonus() {
    SwitchTo(WndName::dailyBonus);
}

}  // namespace hm
