/*
 * Keeps the state of the run and carries a song from its choice to its end. EnterGame gives the
 * song to LevelManager, whose signals come back here to set currentSongId, silence the menu music
 * and raise IsPlaying. The tap to play only starts the camera's run-in; StartGamePlay then starts
 * the level itself. GameOver and GameLevelWin close the run through the shared flags gameOver and
 * levelWin. The signals are connected in Awake, which has to happen before the first level loads.
 */
#include "gameplay/flow/game_manager.h"

#include "content/audio/back_music.h"
#include "content/audio/sound_effect_manager.h"
#include "data/constants/const.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "engine/storage/key_value_store.h"
#include "framework/boards/window_manager.h"
#include "framework/log/game_log.h"
#include "gameplay/cameras/virtual_camera_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"
#include "screens/home/pages/daily_bonus_wnd.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/home/songs/level_wnd.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/loading/loading_wnd.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

// Waited twice, before the menu music and again before the daily bonus, so the bonus comes about
// one second after arrival.
constexpr float menuMusicDelaySeconds = 0.5f;

// In this scene neither the start-up nor the switch to the home board takes place.
bool IsRoadTest() {
    return Global<SceneManager>().ActiveScene().Name() == "roadTest";
}

// An unknown id is logged and falls back to "Demo", so a song with an odd scene still loads. That
// includes 0, which EnterGame passes when the scene's text is no number.
const char* SceneNameOf(int sceneId) {
    if (sceneId == 2003) return "Demo_02";
    if (sceneId == 2002) return "Demo_01";
    if (sceneId != 2001) Log::Info("检查SceneId ：{}", sceneId);
    return "Demo";
}

}  // namespace

const std::string& GameManager::SelectedChannel() {
    return Const::SelectedChannel();
}

void GameManager::SetSelectedChannel(std::string_view tag) {
    PlainStore().SetString("OtherChannel", tag);
}

SongPtr GameManager::GetSongIdData(int currentid) {
    return SongDataManager::Instance().GetItem(currentid);
}

void GameManager::Awake() {
    ListenToLevels();
    ListenToBoards();
    openADS = true;
}

void GameManager::ListenToLevels() {
    const auto levels = LevelManager::Instance();
    // The id comes from LevelManager, which replaces that of a custom song by a borrowed one, so
    // this value overrides whatever was current before.
    levels->OnLevelLoadStart.Connect(this, [this](int songId) {
        currentSongId = songId;
        IsPlaying = false;  // Whatever the way here, a loaded level waits for the tap.
    });
    levels->OnLevelLoadFinish.Connect(this, &GameManager::OnHandleLevelLoadFinish);
    levels->OnLevelUnloadFinish.Connect(this, &GameManager::ClearPauseFlag);
    levels->OnLevelStarts.Connect(this, &GameManager::GameStart);
}

void GameManager::Start() {
    if (!IsRoadTest()) StartCoroutine(StartUp());
}

Task GameManager::StartUp() {
    StartEnterGame();
    // LevelWnd's list must be filled by the time these two frames have passed, since both the free
    // song and the default song are taken from it.
    co_await NextFrame{};
    co_await NextFrame{};

    BeforehandSong = GetFreePopSong();
    // An id set in the meantime is kept. Otherwise the song sorted first becomes current, and
    // without such a song the id stays 0.
    if (currentSongId == 0) {
        for (const SongPtr& song : LevelWnd::Instance()->allSongDatasCopy) {
            if (song->SortId == 1) currentSongId = song->SongId;
        }
    }
    // The year 2000 marks a player who has never logged in. The real time is stored at once, or
    // the next launch would count as the first again.
    isFirstLogin = DataManager::LastLoginGameTime().Year() == 2000;
    if (isFirstLogin) DataManager::SetLastLoginGameTime(DateTime::Now());
}

void GameManager::StartEnterGame() {
    if (IsRoadTest()) return;
    LevelManager::Instance()->UnloadLoadedLevel();
    WindowManager::Instance()->SwitchBoard(WndName::level);
    // This stays 0 until a first level has opened, so a new player gets neither menu music nor the
    // bonus from here.
    if (DataManager::IsFirstPlayInst() == 1) StartDelayPlayBackgroudMusic();
}

void GameManager::StartDelayPlayBackgroudMusic() {
    StartCoroutine(DelayPlayBackgroudMusic(menuMusicDelaySeconds));
}

// LevelManager raises isLevelLoaded as soon as a load begins, so a song entered within the first
// wait is enough to keep the music and the bonus away.
Task GameManager::DelayPlayBackgroudMusic(float seconds) {
    co_await WaitSeconds{seconds};
    // A song entered in the meantime has silenced the menu already.
    if (LevelManager::Instance()->isLevelLoaded) co_return;
    GlobalFunc::PlayBackMusic();
    co_await WaitSeconds{seconds};
    if (const auto bonus = DailyBonusWnd::Instance(); bonus->CanShowReward()) bonus->Show();
}

// A null song still reaches the popup and can end the new player's phase, but loads nothing.
void GameManager::EnterGame(SongPtr playSong, Event_Type eventType) {
    PopWnd::Instance()->Entering(playSong);
    if (CurrentPlayedSongNumber >= 1) UserIsFirst = false;
    if (!playSong) return;

    AnalyticHelper::SongEvent(eventType, playSong->SongId);
    AnalyticHelper::SongEvent(Event_Type::PLAY, playSong->SongId, {{"type", std::string(ToString(eventType))}});
    sceneID = ParseInt(playSong->Scene).value_or(0);

    const auto levels = LevelManager::Instance();
    // LoadLevel receives only the scene's name and reads the song from these two fields, so they
    // must be set before it.
    levels->playSongId = playSong->SongId;
    levels->playSongData = playSong;
    levels->UnloadLoadedLevel();
    // Raised before the load, because a load that fails at once lowers it again in
    // BackToHomeScene. Set afterwards, it would stay up with no level on the way.
    PrepareEnterGame = true;
    AnalyticHelper::FireEvent(Event_Type::get_scenes_load);
    levels->LoadLevel(SceneNameOf(sceneID));
}

void GameManager::OnHandleLevelLoadFinish(int songId) {
    GameLog::Debug("[GameManager] Level Load Finish {0}", songId);
    GlobalFunc::StopBackMusic();
    isDownloadSongEnd = true;
    const auto loading = LoadingWnd::Instance();
    // The button is hidden because the load is complete and can no longer be called off. A missing
    // board or button is skipped.
    if (const auto home = loading ? loading->Object().Find("Loading/moveLeft/ButtonHome") : nullptr)
        home->SetActive(false);
}

// The run does not begin here: IsPlaying stays false until the run-in has ended. A custom song
// passes the record check through its borrowed id and is reported as "mysong" instead.
void GameManager::OnClickStartGameplay() {
    const SongPtr record = GetSongIdData();
    if (!record) return;

    const auto levels = LevelManager::Instance();
    AnalyticHelper::FireEvent(
        Event_Type::btn_gameready_taptoplay,
        {{"play_type", "normal"},
         {"song_id", levels->levelType == LevelType::DIY ? "mysong" : std::to_string(currentSongId)},
         {"scene_id", "Demo"},
         {"stars", record->CrownNum()}});
    AnalyticDataHelper::Track(Event_DataType::game_play, {{"character_id", DisplayCarManager::Instance()->currentCarId},
                                                          {"song_name", levels->playSongData->Name},
                                                          {"song_id", levels->playSongData->SongId}});

    GameplayWnd::Instance()->HideState(GameplayWnd::State::waitForInput);
    GameplayWnd::Instance()->ResetGamePlayWndUI();
    VirtualCameraManager::Instance()->DollyCart.at(DataManager::PlayerCameraIndex())->isBegin = true;
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::start);
}

// StartLevelGameplay emits OnLevelStarts, which leads back to GameStart, so the flags are already
// set when the speed lines appear.
void GameManager::StartGamePlay() {
    LevelManager::Instance()->StartLevelGameplay();
    if (const auto player = PlayerController::Instance()) player->CarScript->PlaySpeedLine();
}

// Also reached when a paused run resumes, since ResumeLevelGameplay emits the same signal.
// Listeners of OnGameStart can therefore be called more than once in a run.
void GameManager::GameStart() {
    gameOver = false;
    levelWin = false;
    IsPlaying = true;
    OnGameStart.Emit();
}

void GameManager::GameOver(GameOverType type) {
    // The names must follow the order of GameOverType: explosion has the value 1 and picks the
    // second entry. A new type without a name here would make at() throw.
    constexpr std::array names{"defaultFalling", "explosion", "jumpFalling", "pauseMenu", "missclickFalling"};
    GameLog::Debug("Game Over True {0}", names.at(static_cast<int>(type)));
    IsPlaying = false;
    // A second crash, or one after the finish, ends here, so the first type is kept and OnGameOver
    // is not emitted again. GameStart lowers both flags for the next run.
    if (gameOver || levelWin) return;
    continueGame = false;
    gameOverType = type;
    gameOver = true;
    OnGameOver.Emit();
}

// Raises gameOver as well, since the run has ended either way.
void GameManager::GameLevelWin() {
    IsPlaying = false;
    levelWin = true;
    gameOver = true;
    OnGameLevelWin.Emit();
}

void GameManager::SetPause(bool state) {
    // Stores the new state and compares it with the old one in a single step, so asking twice for
    // the same state changes nothing and emits nothing.
    if (std::exchange(paused_, state) == state) return;
    Time::SetScale(state ? 0 : 1);
    IsPlaying = !state;
    WindowManager::Instance()->SwitchBoard(state ? WndName::pause : WndName::gameplay);
    if (state) LevelManager::Instance()->PauseLevelGameplay();
    (state ? OnGamePause : OnGameUnpause).Emit();
}

// Runs when a level is unloaded. Unlike SetPause(false) it leaves the board and IsPlaying alone,
// because there is no run to return to; it only lets time move again after SetPause had stopped
// it.
void GameManager::ClearPauseFlag() {
    if (!std::exchange(paused_, false)) return;
    Time::SetScale(1);
    OnGameUnpause.Emit();
}

void GameManager::GameRestartCurrentLevel() {
    LevelManager::Instance()->UnloadLoadedLevel();
    LevelManager::Instance()->ReloadLevel();
}

void GameManager::GameContinueCurrentLevel() {
    if (WindowManager::Instance()->currentBoard != WndName::gameRevive) return;
    // Raised before the reload so that it already holds when the level loads; the next GameOver
    // lowers it.
    continueGame = true;
    GameRestartCurrentLevel();
}

void GameManager::Restart() {
    PlayerController::Instance()->timer = 0;
    auto& scenes = Global<SceneManager>();
    // Kept as a copy of the name, since the loop below unloads the active scene too.
    const std::string active = scenes.ActiveScene().Name();
    for (const auto& scene : scenes.Loaded()) scenes.Unload(scene->Name());
    scenes.Load(active);
}

}  // namespace hm
