#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/songs/song_level_data.h"
#include "data/state/prefs_type.h"
#include "engine/core/signal.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

/// The only way into the saved player state: progress, balances and a few switches. Changes reach the disk at the end
/// of their frame.
class GameDataManager final : public MonoSingleton<GameDataManager> {
public:
    using PrefsType = hm::PrefsType;
    enum class ApplicationLaunchTypes { notDetermined, firstLaunch, firstLaunchAfterUpdate, normalLaunch };

    // By type. A type that does not allow the operation is an error in the log: nothing is stored, and a read gives 0
    // or the empty text rather than the default.
    static std::string GetString(PrefsType type, std::string_view defVal);
    static void SetString(PrefsType type, std::string_view val);
    static int GetInt(PrefsType type, int defVal);
    static void SetInt(PrefsType type, int val);
    static int GetIntPerLevelPrefs(PrefsType type, int levelID, int defVal);
    static void SetIntPerLevelPrefs(PrefsType type, int levelID, int val);
    static int GetIntPerLevelPrefs(PrefsType type, std::string_view prefsSuffix, int defVal);
    static void SetIntPerLevelPrefs(PrefsType type, std::string_view prefsSuffix, int val);

    // By key.
    static int PlayerPrefsGetInt(std::string_view key, int defVal = 0);
    static void PlayerPrefsSetInt(std::string_view key, int val);
    static float PlayerPrefsGetFloat(std::string_view key, float defVal = 0);
    static void PlayerPrefsSetFloat(std::string_view key, float val);
    static std::string PlayerPrefsGetString(std::string_view key, std::string_view defVal = {});
    static void PlayerPrefsSetString(std::string_view key, std::string_view val);

    /// Writes to the disk without waiting for the end of the frame.
    static void Save();

    // These wipe the saved player state, and leave the plain store's settings alone.
    static void ClearData();
    static void PlayerPrefsDeleteAll(bool useCloud);
    static void DeleteLocalPrefsAfterLogOut();
    /// Raised by the last of them, after the wipe.
    static Signal<>& DeletePrefsAfterLogOut();

    /// The same answer for as long as the application runs.
    static ApplicationLaunchTypes ApplicationLaunchType();
    static bool IsNoFirstGame() { return false; }
    static int IsFirstPlayInst();
    static void SetIsFirstPlayInst(int value);
    static bool IsShowFirstInSettlement();
    static void SetIsShowFirstInSettlement(bool value);

    /// The song whose music the home screen plays; -1 for none.
    int PlaySongId() const { return playSongId_; }
    void SetPlaySongId(int songId) { playSongId_ = songId; }

    /// Where a song stands among the levels. The catalogue is not a ladder, so this is 1 for every song.
    static int GetLevelIndexWithLevelID(int /*levelID*/) { return 1; }

    /// One of the first levels is unlocked by being asked about.
    static bool IsLevelUnlocked(int levelID);
    static void UnlockLevel(int levelID);
    /// Also gives every song three crowns.
    static void UnlockAllLevels();
    static int GetUnlockedLevelsCount();

    static bool IsLevelUnlockedTemporary(int levelID);
    static void TemporaryUnlockLevel(int levelID);
    static void ClearTemporaryUnlocked(int levelID);
    /// Counts a round, and ends the temporary unlock with its last.
    static void AddPlayCounterForTemporaryUnlockLevel(int levelID);

    static int GetLevelProgress(int levelID, bool extremeMode);
    static int GetLevelMaxCombo(int levelID, bool extremeMode);
    static int GetLevelCrowns(int levelID, bool extremeMode);
    static bool IsLevelPerfectCombo(int levelID, bool extremeMode);
    static int GetCompletedLevelsCount();
    static bool AllLevelsCompleted();

    /// The songs still to be had for diamonds or an advertisement, or else one at random.
    static std::vector<SongPtr> GetRecommendSongs();

    /// Unlike other singletons it is neither kept across scenes nor removed as a duplicate.
    void Awake() override {}
    void OnApplicationPause(bool pause) override;

private:
    int playSongId_ = -1;
};

namespace GlobalFunc {

/// The stored count of revives.
int GetReviveTimes();
void IncreaseReviveTimes();
void ClearReviveTimes();

}  // namespace GlobalFunc
}  // namespace hm
