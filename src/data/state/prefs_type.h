/*
 * Names the values of the saved player state and the ways to reach them, and declares the two
 * lookups that tie a value to its key and its permitted accesses.
 */
#pragma once

#include <string_view>

namespace hm {

/// A value of the saved player state. The member's name is the stored key.
enum class PrefsType {
    // The position of each member selects its row in the table of prefs_type.cpp, so a member
    // added or moved here needs the same change there.
    fevorite,
    score,
    progress,
    bestBrickIndex,
    crowns,
    levelUnlocked,
    carUnlocked,
    carRecommend,
    carUnlockNum,
    mileUnlocked,
    energyInfinite,
    currentEnergy,
    nextEnergyIncreaseTime,
    // The number in the name is the position, counted from 0; removing the member would shift all
    // that follow.
    reserved13,
    temporaryUnlocked,
    tutorialWasShown,
    maxCombo,
    isPerfectCombo,
    UserTotalGamesPlayed,
    UserFT_LevelsFinished,
    UserGameWons,
    UserGameLosts,
    UserLastGamePlayedDate,
    UserFirstGamePlayedDate,
    UserLongestCombo,
    ABLevelTest,
    ShowRateMePopupWasShown,
    AppVersion,
    ABGameDesignTest,
    FirstLaunchDay,
    LastRetentionSendDay,
    SessionNumber,
    missionsData,
    lastUsedMissions,
    playerLevel,
    nextMissionsChangeTime,
    diamonds,
    trophy,
    chestToOpen,
    exp,
    missionChangeIntervalBrickIndex,
    progressExtreme,
    maxComboExtreme,
    crownsExtreme,
    isPerfectComboExtreme,
    levelIndexInMainMenu,
    energyInfinite24h,
    startEnergyInfinite24hTime,
    shownVideoClips,
    dust,
    freeTickets,
    energyFilling,
    revivals,
    lastDailyBonusDateString,
    dailyBonusCount,
    keys,
    reserved56,
    reserved57,
    // The size check of the table relies on this being the last member.
    temporaryUnlockedPlayCounter,
};

/// The ways to get at a value. Each `PrefsType` allows only some.
enum class PrefsAccess { ReadInt, WriteInt, Text, ByLevelId, BySuffix };

std::string_view NameOf(PrefsType type);
bool Allows(PrefsType type, PrefsAccess access);

}  // namespace hm
