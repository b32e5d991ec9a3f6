/*
 * Loads and unloads the scene of a level and steers the waits in between. LoadLevel starts one
 * coroutine that settles the song's record, requests its files, polls until they are there, loads
 * the scene, gives the song to its GameLevel and opens the play board. Failures go through
 * BackToHomeScene, which stops that coroutine and returns to the home board. isLevelLoaded is true
 * from the start of a load, so UnloadLoadedLevel also works on one that is half done. Signals tell
 * GameManager of each stage.
 */
#include "gameplay/flow/level_manager.h"

#include "analysis/charts/basic_controller.h"
#include "analysis/songs/diy_sound_asset.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "content/localisation/failure_toast.h"
#include "content/resources/resource_manager.h"
#include "data/constants/const.h"
#include "data/constants/item_const_data.h"
#include "data/songs/note_data_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "framework/boards/window_manager.h"
#include "gameplay/cameras/camera_manager.h"
#include "gameplay/flow/game_level.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/songs/level_wnd.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/loading/loading_back.h"
#include "screens/play/loading/loading_wnd.h"
#include "screens/play/pause/revive_wnd.h"
#include "services/ads/ads_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

// Counted from one second after the files were requested.
constexpr double downloadLimitSeconds = 40;
constexpr float toastSeconds = 2;

void ShowProgress(float progress) {
    LoadingWnd::Instance()->ShowProgress(progress);
}

}  // namespace

void LevelManager::LoadLevel(std::string levelName) {
    BreakLoadLevelAdditive();
    currentLevelName = levelName;
    // Raised before the coroutine starts. A load that fails in its first step needs it, since
    // UnloadLoadedLevel does nothing while it is false.
    isLevelLoaded = true;
    load_ = StartCoroutine(LoadLevelAdditive(std::move(levelName)));
}

// The progress bar runs as a task of its own and would keep moving if only the load were stopped.
void LevelManager::BreakLoadLevelAdditive() {
    load_.Stop();
    progress_.Stop();
}

Task LevelManager::LoadLevelAdditive(std::string levelName) {
    // Drops a tap left over from an earlier load, which would otherwise end this one at its first
    // check.
    isLoadingButtonBack = false;
    ChooseSongRecord();
    if (!playSongData) co_return AbandonLevel(fmt::format("there is no song {}", playSongId));

    WindowManager::Instance()->SwitchBoard(WndName::loading);
    WindowManager::Instance()->HideBackGround();
    co_await WaitSeconds{0.5};

    progress_ = StartCoroutine(CreepProgress());
    RequestFiles();
    co_await WaitSeconds{1};
    for (const double limit = Time::Now() + downloadLimitSeconds; !HaveFilesArrived();) {
        // Reading the flag also lowers it, so one tap ends one load.
        if (std::exchange(isLoadingButtonBack, false)) co_return;
        if (Time::Now() > limit) {
            ShowFailureToast("net_connection_failed", toastSeconds);
            co_await WaitSeconds{0.5};
            co_return BackToHomeScene();
        }
        co_await NextFrame{};
    }
    // From here LoadScene sets the bar, and two tasks writing to it would make it jump back and
    // forth.
    progress_.Stop();
    // The flag behind this button is not read beyond this point, so the button goes.
    if (const auto back = LoadingBack::Instance()) back->HideBackBtn();

    co_await LoadScene(std::move(levelName));
    if (!currentLevel) co_return AbandonLevel("its scene has no level component");
    currentLevel->LoadLevel(playSongData);
    // The wait comes first: a set-up that fails at once stops this task, which then ends here.
    do {
        co_await NextFrame{};
    } while (!currentLevel->loadfinish);

    FinishLoad();
    // GameLevel lays its road a fifth of a second after the chart. If that fails, AbandonLevel
    // stops this task during the wait and the play board does not open.
    co_await WaitSeconds{0.5};
    OpenPlayBoard();
}

// Settles which id and record the load uses. A missing record counts as a common song, and a
// negative id or a custom song falls back to debugSongId.
void LevelManager::ChooseSongRecord() {
    levelType = playSongData && playSongData->diyType > 0 ? LevelType::DIY : LevelType::Common;
    if (playSongId < 0 || levelType == LevelType::DIY) playSongId = debugSongId;
    // Emitted before the catalogue is asked, so GameManager has the id even if no record is found.
    OnLevelLoadStart.Emit(playSongId);

    if (levelType == LevelType::DIY) return CompleteCustomRecord();
    // An id that the catalogue does not know leaves this null, and the load is then abandoned.
    playSongData = SongDataManager::Instance().GetItem(playSongId);
}

void LevelManager::CompleteCustomRecord() {
    const auto generator = LevelWnd::Instance()->GetDIYController();
    // One to three cup times replace those in the record, so 12 and 30 are joined as "12,30". With
    // none or more than three, the record keeps what it had.
    if (const auto& cups = generator->cupTime; !cups.empty() && cups.size() <= 3) {
        playSongData->CupTime = fmt::format("{}", fmt::join(cups, ","));
    }
    playSongData->NoteNum = generator->noteCount;
    const AudioClipPtr& clip = DIYSoundAsset::Instance().AudioDIY;
    // The clip's length is in seconds and the record wants milliseconds: 95.5 becomes 95500.
    // Without a clip the song counts as one second long.
    playSongData->SongTime = clip ? ToText(clip->Length() * 1000) : "1000";
}

// The callbacks only log and report. The load does not wait for them but polls HaveFilesArrived.
void LevelManager::RequestFiles() const {
    if (levelType == LevelType::DIY) return NoteDataManager::Instance().PreLoadDIY();

    const auto resources = ResourceManager::Instance();
    resources->LoadAudio(playSongData->File, [file = playSongData->File](const auto& clip) {
        if (!clip) return Log::Error("音乐文件加载失败");
        AnalyticHelper::FireEvent(Event_Type::song_load_success, {{"songid", file}});
    });
    resources->LoadText(Const::GetNotePath(playSongData->Note), [](const auto& text) {
        if (!text) return Log::Error("note文件加载失败");
        if (text->empty()) Log::Error("note文件加载失败 note length == 0 ");
    });
}

// Asks the store rather than trusting the callbacks, which a later request for the same file would replace. An
// empty chart has not arrived.
bool LevelManager::HaveFilesArrived() const {
    // A custom song does not wait here; a chart that is missing shows up later in
    // GameLevel::ReadChart.
    if (levelType == LevelType::DIY) return true;
    const auto resources = ResourceManager::Instance();
    if (!resources->IsLoaded(playSongData->File)) return false;
    const auto chart = resources->LoadText(Const::GetNotePath(playSongData->Note));
    return chart && !chart->empty();
}

// The bar follows time and not the download. After 10 seconds it stands at 100/450, about 0.22,
// and after 40 seconds it stops at 399/450, about 0.89.
Task LevelManager::CreepProgress() {
    for (int step = 0; step < 400; ++step) {
        ShowProgress(static_cast<float>(step) / 450);
        co_await WaitSeconds{0.1};
    }
}

Task LevelManager::LoadScene(std::string levelName) {
    auto& scenes = Global<SceneManager>();
    UnloadLevelScene();
    // Remembered before the load begins, so that a load broken off halfway can still be unloaded
    // by name.
    requestedScene_ = levelName;
    for (const auto loading = scenes.Load(levelName); !loading->isDone;) {
        // Maps the scene's progress to the stretch from 0.8 to 0.89, so a half-loaded scene shows
        // 0.845.
        ShowProgress(0.8f + loading->progress * 0.09f);
        co_await NextFrame{};
    }
    ShowProgress(0.95f);
    scenes.SetActiveScene(scenes.Find(levelName));
    co_await NextFrame{};
    // Stays null if the scene has no GameLevel, which the caller checks.
    currentLevel = FindComponent<GameLevel>();
}

void LevelManager::FinishLoad() {
    OnLevelLoadFinish.Emit(playSongData->SongId);
    // A custom song is saved only after its level has loaded, so one abandoned on the way does not
    // get this far.
    if (levelType == LevelType::DIY) {
        DIYSoundDataManager::Instance().SetCanPlayDIY(false);
        DIYSoundDataManager::Instance().SaveDIYSong(playSongData->Name);
    }
    ShowProgress(1);
    WindowManager::Instance()->IpadByWidthOrHeight(false);
    OpenAdManager::SetCanShowOpenAd(false);
}

void LevelManager::OpenPlayBoard() {
    WindowManager::Instance()->SwitchBoard(WndName::gameplay);
    // What follows belongs to a new player's first level: a free revive, and the end of the splash
    // scene. Setting the flag to 1 keeps it from happening again.
    if (DataManager::IsFirstPlayInst() != 0) return;
    ReviveWnd::Instance()->isFreeRevive = true;
    DataManager::SetIsFirstPlayInst(1);
    unLoadScene(splashSceneName);
}

// The reason goes to the log, while the player sees a general message.
void LevelManager::AbandonLevel(std::string_view reason) {
    Log::Error("[LevelManager] The song cannot be played: {}", reason);
    ShowFailureToast("song_unplayable", toastSeconds);
    BackToHomeScene();
}

void LevelManager::BackToHomeScene() {
    Log::Error("{} {}", currentLevelName, Global<SceneManager>().ActiveScene().Name());
    // This may stop the very task that led here, so the callers in a coroutine return right after
    // the call.
    BreakLoadLevelAdditive();
    UnloadLoadedLevel();
    unLoadScene(splashSceneName);  // Still there when a new player's first song fails to load.
    currentLevelName.clear();
    // No level will start to clear it, and while it stands, downloads and music previews are held back.
    GameManager::Instance()->PrepareEnterGame = false;

    const auto windows = WindowManager::Instance();
    windows->SwitchBoard(WndName::level);
    windows->ShowBackGround(false);
    windows->SetBottomActive(true);
    CameraManager::Instance()->ShowCameraCar(true);
}

void LevelManager::UnloadLoadedLevel() {
    // Lowering the flag while testing it makes a second call do nothing, so OnLevelUnloadFinish is
    // emitted once for each load.
    if (!std::exchange(isLevelLoaded, false)) return;
    BreakLoadLevelAdditive();
    UnloadLevelScene();
    ItemConstData::Run().IsGameScene = false;
    OnLevelUnloadFinish.Emit();
}

// Queued even while the scene is still loading, so that an abandoned load leaves nothing behind.
void LevelManager::UnloadLevelScene() {
    if (requestedScene_.empty()) return;
    Log::Warning("卸载场景：{}", requestedScene_);
    // The name is taken out as it is used, so the same scene is not unloaded twice.
    Global<SceneManager>().Unload(std::exchange(requestedScene_, {}));
}

// Unlike UnloadLevelScene, this acts only on a scene that can be found, so it may be called when
// the splash scene has long gone.
void LevelManager::unLoadScene(const std::string& sceneName) {
    auto& scenes = Global<SceneManager>();
    if (!scenes.Find(sceneName)) return;
    Log::Warning("卸载场景：{}", sceneName);
    scenes.Unload(sceneName);
}

void LevelManager::StartLevelGameplay() {
    AdsManager::Instance()->HideBanner();
    if (currentLevel) currentLevel->StartGamePlay();
    // Emitted after the level has started its road, and even if there is no level component.
    OnLevelStarts.Emit(playSongId);
}

void LevelManager::PauseLevelGameplay() {
    if (currentLevel) currentLevel->PauseGameplay();
}

// Does not call the level's StartGamePlay, which would begin the road anew and count another play.
// The signal alone brings GameManager back into the run.
void LevelManager::ResumeLevelGameplay() {
    GameplayWnd::Instance()->ShowState(GameplayWnd::State::gameplay);
    Time::SetScale(1);
    OnLevelStarts.Emit(playSongId);
}

// Gives the name of the audio file, not the song's title, and an empty text for an unknown id.
std::string LevelManager::LevelIdToSongName(int songId) {
    const SongPtr song = SongDataManager::Instance().GetItem(songId);
    return song ? song->File : "";
}

}  // namespace hm
