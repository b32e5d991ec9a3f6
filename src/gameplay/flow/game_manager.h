#pragma once

#include <map>

#include "data/songs/song_level_data.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

enum class Event_Type;

enum class GameOverType { defaultFalling, explosion, jumpFalling, pauseMenu, missclickFalling };

/// The hub of the game: it enters songs, starts, pauses and resumes their runs, and answers the boards' messages.
class GameManager final : public MonoSingleton<GameManager> {
public:
    // The run.

    /// A run is in progress, and neither paused nor over.
    bool IsPlaying = false;
    bool gameOver = false;
    bool levelWin = false;
    bool continueGame = false;
    GameOverType gameOverType = GameOverType::defaultFalling;
    /// Of the current or the last run; a custom song borrows 1001.
    int currentSongId = 0;
    int sceneID = 0;
    /// From `EnterGame` until the new level's player starts. Background downloads give way meanwhile.
    bool PrepareEnterGame = false;
    /// The level has finished loading.
    bool isDownloadSongEnd = false;

    Signal<> OnGamePause, OnGameUnpause, OnGameStart, OnGameOver, OnGameLevelWin;

    // What the screens remember while the application runs.

    /// The song of a new player's first run, and whether that is the one being played.
    int GuideSongID = 0;
    bool UserIsFirst = false;
    /// This is the first launch ever.
    bool isFirstLogin = false;
    int CurrentPlayedSongNumber = 0;
    /// How many results in a row each song has had.
    std::map<int, int> LastSongIdDic;
    /// The free song that was picked and preloaded at start-up.
    SongPtr BeforehandSong;
    /// A free-song popup is pending, so the next way home starts no music.
    bool isHaveFreeSongPop = false;
    bool IsLoadedCarShop = false;
    /// After which result the first interstitial comes, and how many results lie between two.
    int Ad_Show_FirstAdiCount = 2;
    int Ad_Show_PlayCount = 1;

    // The developers' switches.

    bool isAutoDrive = true;
    bool openADS = true;  ///< False grants the offers without their advertisements.
    bool DiyAds = true;   ///< The same for custom songs.
    float CarSpeed = 0;   ///< Only recorded.

    /// The build's experiment tag. Setting it stores the text for the record and changes nothing.
    static const std::string& SelectedChannel();
    static void SetSelectedChannel(std::string_view tag);

    // From a song to its run.

    void EnterGame(SongPtr playSong, Event_Type eventType);
    /// The tap to play: starts the camera's run-in, whose end calls `StartGamePlay`.
    void OnClickStartGameplay();
    void StartGamePlay();
    /// The catalogue's record of the current song, or of that id.
    SongPtr GetSongIdData() const { return GetSongIdData(currentSongId); }
    static SongPtr GetSongIdData(int currentid);

    // These keep the flags above and raise their events.
    void GameStart();
    void GameOver(GameOverType type);
    void GameLevelWin();
    void SetPause(bool state);
    bool Paused() const { return paused_; }

    void GameRestartCurrentLevel();
    /// Only on the revive board.
    void GameContinueCurrentLevel();
    /// Loads the active scene afresh, without the loading board.
    void Restart();

    // The answers to the boards' messages.

    /// Acts only while a run is playing.
    void OnClickSetPause();
    void OnClickResume();
    void OnClickResumeStart();
    void OnClickGameRestart();
    void OnClickNextSong();
    /// For the popups: the next unlocked song after a car or a colour was granted, or else the free song on offer.
    void OnClickNextSong(bool isByCar);
    void OnClickBackHome();
    void OnClickGoBack();
    void OnClickOpenGameSetting();
    void OnClickOpenCarShop() { ShowCarShopBoard(); }
    void OnClickOpenShop() { ShowShopBuy(); }
    void OnClickOpenSetting();
    void OnClickBackSettings() { OnClickOpenSetting(); }
    void OnClickOpenGift();
    void OnClickOpenBonus();
    /// Sends that event of the result board's buttons, with the song, while the result board is current.
    void ReportFromResultBoard(Event_Type event) const;

    void StartEnterGame();
    void ShowLevelBoard();
    void ShowCarShopBoard();
    void ShowShopBuy();
    void StartDelayPlayBackgroudMusic();

    // Choosing songs.

    /// The song after the current one: an unlocked one or, with false, a locked one as long as there are any.
    SongPtr GetSongBySortId(bool isUnlock) const;
    /// Another with each call: the advertisement songs in turn or, once those are unlocked, the unlocked ones.
    SongPtr GetSongBySortId();
    /// Draws a locked song that may be given away, and starts loading it. Null when none is left.
    SongPtr GetFreePopSong();
    /// Whether any candidate of the last draw is still locked.
    bool CheckHaveLockSong() const;

    void Awake() override;
    void Start() override;

private:
    Task StartUp();
    Task DelayPlayBackgroudMusic(float seconds);
    void ListenToLevels();
    void ListenToBoards();
    void OnHandleLevelLoadFinish(int songId);
    void ClearPauseFlag();
    void EnterChosenSong(const SongPtr& song);
    void ReportButton(const char* buttonId) const;

    bool paused_ = false;
    int increase_ = -1;
    std::vector<SongPtr> tempDataList_;
};

}  // namespace hm
