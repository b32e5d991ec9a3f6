/*
 * Holds one table that gives each `PrefsType` its stored key and the accesses it allows. Both
 * functions use the enumerator's value as an index into it, so rows and enumerators must stay in
 * the same order. `GameDataManager` asks `Allows` before it touches the store and builds the key
 * from `NameOf`.
 */
#include "data/state/prefs_type.h"

#include <array>

namespace hm {
namespace {

// Each access has its own bit, by its position in `PrefsAccess`: `ReadInt` gives 1, `WriteInt` 2,
// `Text` 4, `ByLevelId` 8 and `BySuffix` 16. So `integer` is 3 and `perLevel` is 24.
constexpr unsigned Bit(PrefsAccess access) {
    return 1U << static_cast<unsigned>(access);
}

constexpr unsigned readInt = Bit(PrefsAccess::ReadInt);
constexpr unsigned integer = readInt | Bit(PrefsAccess::WriteInt);
constexpr unsigned text = Bit(PrefsAccess::Text);
constexpr unsigned byId = Bit(PrefsAccess::ByLevelId);
// Joined with `readInt`, as for `crowns`, this also lets the bare name be read as a number, but
// not written.
constexpr unsigned perLevel = byId | Bit(PrefsAccess::BySuffix);

struct Description {
    // Saved values are found by this text, so changing it cuts a type off from what is already
    // stored.
    std::string_view name;
    unsigned allowed;
};

/// In the order of the enumeration.
constexpr auto descriptions = std::to_array<Description>({
    {"fevorite", byId},
    {"score", byId},
    {"progress", perLevel},
    {"bestBrickIndex", perLevel},
    {"crowns", perLevel | readInt},
    {"levelUnlocked", perLevel | readInt},
    {"carUnlocked", perLevel | readInt},
    {"carRecommend", perLevel | readInt},
    {"carUnlockNum", perLevel | readInt},
    {"mileUnlocked", perLevel | readInt},
    {"energyInfinite", integer},
    {"currentEnergy", integer},
    {"nextEnergyIncreaseTime", integer},
    {"reserved13", integer},
    {"temporaryUnlocked", perLevel},
    {"tutorialWasShown", integer},
    {"maxCombo", perLevel},
    {"isPerfectCombo", perLevel},
    {"UserTotalGamesPlayed", integer},
    {"UserFT_LevelsFinished", 0},
    {"UserGameWons", integer},
    {"UserGameLosts", integer},
    {"UserLastGamePlayedDate", integer},
    {"UserFirstGamePlayedDate", integer},
    {"UserLongestCombo", integer},
    {"ABLevelTest", integer},
    {"ShowRateMePopupWasShown", integer},
    {"AppVersion", text},
    {"ABGameDesignTest", integer},
    {"FirstLaunchDay", integer},
    {"LastRetentionSendDay", integer},
    {"SessionNumber", integer},
    {"missionsData", text},
    {"lastUsedMissions", text},
    {"playerLevel", integer},
    {"nextMissionsChangeTime", integer},
    {"diamonds", integer},
    {"trophy", integer},
    {"chestToOpen", integer},
    {"exp", integer},
    {"missionChangeIntervalBrickIndex", integer},
    {"progressExtreme", perLevel},
    {"maxComboExtreme", perLevel},
    {"crownsExtreme", perLevel},
    {"isPerfectComboExtreme", perLevel},
    {"levelIndexInMainMenu", integer},
    {"energyInfinite24h", integer},
    {"startEnergyInfinite24hTime", integer},
    {"shownVideoClips", integer},
    {"dust", integer},
    {"freeTickets", integer},
    {"energyFilling", integer},
    {"revivals", integer},
    {"lastDailyBonusDateString", text},
    {"dailyBonusCount", readInt},
    {"keys", integer},
    {"reserved56", integer},
    {"reserved57", integer},
    {"temporaryUnlockedPlayCounter", perLevel},
});
// Catches a missing or surplus row, but not two rows that have changed places.
static_assert(descriptions.size() == static_cast<size_t>(PrefsType::temporaryUnlockedPlayCounter) + 1);

}  // namespace

// The view points to a string literal and stays valid for the whole run. `at` throws for a value
// outside the table.
std::string_view NameOf(PrefsType type) {
    return descriptions.at(static_cast<size_t>(type)).name;
}

bool Allows(PrefsType type, PrefsAccess access) {
    return (descriptions.at(static_cast<size_t>(type)).allowed & Bit(access)) != 0;
}

}  // namespace hm
