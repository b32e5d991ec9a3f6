#pragma once

#include "data/songs/song_level_data.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

class GameLevel;

enum class LevelType { Common, DIY };

/// Loads the level of one song behind the loading board, and unloads it again.
class LevelManager final : public MonoSingleton<LevelManager> {
public:
    static constexpr char mainSceneName[] = "Home";
    static constexpr char splashSceneName[] = "Splash";

    // Each carries a song's id. Only `OnLevelLoadFinish` tells a custom song's own.
    Signal<int> OnLevelLoadStart, OnLevelLoadFinish, OnLevelStarts;
    Signal<> OnLevelUnloadFinish;

    /// The id that stands in for a custom song's.
    int debugSongId = 1001;
    int playSongId = -1;
    SongPtr playSongData;
    LevelType levelType = LevelType::Common;
    /// The gameplay scene of the current or the last level; empty after a load was abandoned.
    std::string currentLevelName;
    /// A load was started, and no unload since.
    bool isLevelLoaded = false;
    Ref<GameLevel> currentLevel;
    /// The player has left the loading board.
    bool isLoadingButtonBack = false;

    /// Loads `playSongData` in that scene, in place of any load that is under way.
    void LoadLevel(std::string levelName);
    void ReloadLevel() { LoadLevel(currentLevelName); }
    void BreakLoadLevelAdditive();
    /// Shows the home board in place of a level that did not load.
    void BackToHomeScene();
    /// Logs why the level cannot be played, tells the player that it cannot, and goes home.
    void AbandonLevel(std::string_view reason);
    void UnloadLoadedLevel();
    /// Nothing happens when no scene of that name is loaded.
    static void unLoadScene(const std::string& sceneName);

    void StartLevelGameplay();
    void PauseLevelGameplay();
    void ResumeLevelGameplay();

    static bool CanShowNextLevelButton() { return true; }
    /// The name of the song's audio file.
    static std::string LevelIdToSongName(int songId);
    const std::string& GetCurrentLevelName() const { return currentLevelName; }

private:
    Task LoadLevelAdditive(std::string levelName);
    void ChooseSongRecord();
    void CompleteCustomRecord();
    void RequestFiles() const;
    bool HaveFilesArrived() const;
    Task CreepProgress();
    Task LoadScene(std::string levelName);
    void UnloadLevelScene();
    void FinishLoad();
    void OpenPlayBoard();

    Coroutine load_;
    Coroutine progress_;
    std::string requestedScene_;  // From the request to load it until the request to unload it.
};

}  // namespace hm
