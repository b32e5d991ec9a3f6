/*
 * Keeps the per-song state: permanent and temporary unlocks, progress, combos and crowns. Each
 * value is a per-level entry reached through `GetIntPerLevelPrefs` and `SetIntPerLevelPrefs`,
 * while the list of songs comes from `SongDataManager`. A temporary unlock is a flag with a round
 * counter beside it, and the two are reset together. The counts and the recommendations are worked
 * out from the whole catalogue on each call.
 */
#include <algorithm>
#include <iterator>

#include "data/remote/parameters_from_config.h"
#include "data/songs/song_data_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/math/random.h"

namespace hm {
namespace {

// Inclusive: index 3 is still free, index 4 is not.
constexpr int lastFreeLevelIndex = 3;
constexpr int completePercent = 100;
constexpr int allCrowns = 3;

// An entry that was never stored reads as 0, which the callers take as locked, not completed or no
// rounds played.
int Get(PrefsType type, int levelID) {
    return GameDataManager::GetIntPerLevelPrefs(type, levelID, 0);
}

const std::vector<SongPtr>& AllSongs() {
    return SongDataManager::Instance().GetAllItem();
}

}  // namespace

bool GameDataManager::IsLevelUnlocked(int levelID) {
    const int unlocked = Get(PrefsType::levelUnlocked, levelID);
    if (GetLevelIndexWithLevelID(levelID) > lastFreeLevelIndex)
        return IsLevelUnlockedTemporary(levelID) || unlocked == 1;
    // This question can write to the store. Testing for 0 first limits that to the first time, and
    // the level index of 1 brings every song down this path.
    if (unlocked == 0) UnlockLevel(levelID);
    return true;
}

void GameDataManager::UnlockLevel(int levelID) {
    // A permanent unlock replaces a temporary one, so no round counter is left running.
    ClearTemporaryUnlocked(levelID);
    SetIntPerLevelPrefs(PrefsType::levelUnlocked, levelID, 1);
}

void GameDataManager::UnlockAllLevels() {
    for (const SongPtr& song : AllSongs()) {
        UnlockLevel(song->SongId);
        song->SetCrownNum(allCrowns);
    }
}

int GameDataManager::GetUnlockedLevelsCount() {
    // The projection passes each song's id to `IsLevelUnlocked`, so counting also stores the
    // unlock of songs that had none.
    return static_cast<int>(std::ranges::count_if(AllSongs(), IsLevelUnlocked, &SongLevelData::SongId));
}

bool GameDataManager::IsLevelUnlockedTemporary(int levelID) {
    return Get(PrefsType::temporaryUnlocked, levelID) == 1;
}

void GameDataManager::TemporaryUnlockLevel(int levelID) {
    // Starting from 0 gives a repeated unlock its full number of rounds again.
    SetIntPerLevelPrefs(PrefsType::temporaryUnlockedPlayCounter, levelID, 0);
    SetIntPerLevelPrefs(PrefsType::temporaryUnlocked, levelID, 1);
}

void GameDataManager::ClearTemporaryUnlocked(int levelID) {
    SetIntPerLevelPrefs(PrefsType::temporaryUnlockedPlayCounter, levelID, 0);
    SetIntPerLevelPrefs(PrefsType::temporaryUnlocked, levelID, 0);
}

void GameDataManager::AddPlayCounterForTemporaryUnlockLevel(int levelID) {
    const int rounds = Get(PrefsType::temporaryUnlockedPlayCounter, levelID) + 1;
    // With a limit of 3, the first two rounds store 1 and 2, and the third clears the unlock. A
    // limit of 1 or less ends it with the first round.
    if (rounds < ParametersFromConfig::NUMBER_OF_ROUNDS_OF_TEMPORARY_UNLOCKED_LEVEL_FOR_VIDEO()) {
        SetIntPerLevelPrefs(PrefsType::temporaryUnlockedPlayCounter, levelID, rounds);
    } else {
        ClearTemporaryUnlocked(levelID);
    }
}

int GameDataManager::GetLevelProgress(int levelID, bool extremeMode) {
    return Get(extremeMode ? PrefsType::progressExtreme : PrefsType::progress, levelID);
}

int GameDataManager::GetLevelMaxCombo(int levelID, bool extremeMode) {
    return Get(extremeMode ? PrefsType::maxComboExtreme : PrefsType::maxCombo, levelID);
}

int GameDataManager::GetLevelCrowns(int levelID, bool extremeMode) {
    return Get(extremeMode ? PrefsType::crownsExtreme : PrefsType::crowns, levelID);
}

bool GameDataManager::IsLevelPerfectCombo(int levelID, bool extremeMode) {
    return Get(extremeMode ? PrefsType::isPerfectComboExtreme : PrefsType::isPerfectCombo, levelID) == 1;
}

int GameDataManager::GetCompletedLevelsCount() {
    const auto isComplete = [](const SongPtr& song) {
        // Only the normal mode counts; progress in extreme mode has its own entry.
        return GetLevelProgress(song->SongId, false) >= completePercent;
    };
    return static_cast<int>(std::ranges::count_if(AllSongs(), isComplete));
}

bool GameDataManager::AllLevelsCompleted() {
    // An empty catalogue counts as completed, since 0 equals 0.
    return GetCompletedLevelsCount() == std::ssize(AllSongs());
}

// The result is empty only when the catalogue is. The fallback may pick a song that is already
// unlocked.
std::vector<SongPtr> GameDataManager::GetRecommendSongs() {
    const std::vector<SongPtr>& all = AllSongs();
    std::vector<SongPtr> songs;
    std::ranges::copy_if(all, std::back_inserter(songs), [](const SongPtr& song) {
        return song->IsUnLock() == 0 && song->LockType() != LOCKTYPE::OPEN;
    });
    // The table's last song is drawn only when it is the only one.
    if (songs.empty() && !all.empty())
        songs.push_back(all[Random::Range(0, std::max(static_cast<int>(all.size()) - 1, 1))]);
    return songs;
}

}  // namespace hm
