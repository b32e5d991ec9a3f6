/*
 * Declares the tunable parameters as small constant objects, each pairing a remote name with a
 * default. Calling one asks `RemoteDataManager` at that moment, so a value can change during a
 * session and the objects themselves hold no state.
 */
#pragma once

#include <string>
#include <string_view>

namespace hm {

/// A value that a remote source may override. Calling it gives the remote value when there is one that reads as this
/// type, and else the default.
template <typename T, typename Default = T>
struct RemoteParameter {
    // For an `Int` with default 10, the remote text "25" gives 25, "0" gives 0, and a text that
    // does not parse gives 10.
    T operator()() const;

    // The key sent to the remote source. It must match the name used there, whatever the constant
    // is called.
    std::string_view remoteName;
    // `Text` keeps its default as a view, which lets the constants be constexpr; the viewed
    // characters must outlive the parameter.
    Default fallback;
};

/// The parameters that `RemoteDataManager` can override.
namespace ParametersFromConfig {

using Int = RemoteParameter<int>;
using Bool = RemoteParameter<bool>;
using Text = RemoteParameter<std::string, std::string_view>;

/// By default the settings' address of the time service, which may be empty.
std::string GAME_TIME_SERVER_URL();

inline constexpr Int GAME_START_ENERGY{"_GAME_START_ENERGY", 10};
// Seconds, so 120 is two minutes.
inline constexpr Int GAME_ENERGY_INCREASE_INTERVAL_IN_SEC{"_GAME_ENERGY_INCREASE_INTERVAL_IN_SEC", 120};
inline constexpr Int GAME_ENERGY_INCREASE_INTERVAL_IN_SEC_IF_NO_VIDEO{
    "_GAME_ENERGY_INCREASE_INTERVAL_IN_SEC_IF_NO_VIDEO", 60};
// Minutes, so 480 is eight hours.
inline constexpr Int GAME_NEW_MISSIONS_INTERVAL_IN_MIN{"_GAME_NEW_MISSIONS_INTERVAL_IN_MIN", 480};
// The remote name has a "_GAME" prefix that the constant lacks, as with many below.
inline constexpr Int NUMBER_OF_BALLS_REFILL_BY_VIDEO{"_GAME_NUMBER_OF_BALLS_REFILL_BY_VIDEO", 10};
inline constexpr Bool SHOW_REFILL_BY_VIDEO{"_GAME_SHOW_REFILL_BY_VIDEO", false};
inline constexpr Int AVAILABLE_MISSION_SKIP_WATCH_AD_COUNTER{"_GAME_AVAILABLE_MISSION_SKIP_WATCH_AD_COUNTER", 1};
inline constexpr Bool SHOW_REFILL_BY_DIAMONDS{"_GAME_SHOW_REFILL_BY_DIAMONDS", false};
inline constexpr Bool SHOW_TEMPORARY_UNLOCK_LEVEL_BY_VIDEO{"_GAME_SHOW_TEMPORARY_UNLOCK_LEVEL_BY_VIDEO", false};
inline constexpr Bool SHOW_ADD_DIAMONDS_BY_VIDEO{"_GAME_SHOW_ADD_DIAMONDS_BY_VIDEO", false};
inline constexpr Int GAME_CONTINUE_FROM_CHECKPOINT_BOARD_TIME_IN_SEC{"_GAME_CONTINUE_FROM_CHECKPOINT_BOARD_TIME_IN_SEC",
                                                                     4};
// The constant and its remote name are spelled differently; correcting the remote one to match
// would break the lookup.
inline constexpr Int GAME_CONTINUE_FROM_CHECKPOINT_VIDEOAD_INTERWAL{"_GAME_CONTINUE_FROM_CHECKPOINT_VIDEOAD_INTERVAL",
                                                                    3};
inline constexpr Bool SHOW_RATE_ME_POPUP{"_GAME_SHOW_RATE_ME_POPUP", false};
// The only switch here that is on by default.
inline constexpr Bool SHOW_SHARE_BUTTON{"_GAME_SHOW_SHARE_BUTTON", true};
// Handed out as one text; splitting it at the semicolon is left to the caller.
inline constexpr Text GAME_SHOW_GAMEOVER_AD_ON_LIVES{"_GAME_SHOW_GAMEOVER_AD_ON_LIVES", "3;7"};
inline constexpr Bool SHOW_THIS_TIME_ON_US{"_GAME_SHOW_THIS_TIME_ON_US", false};
inline constexpr Int WAIT_FOR_MISSIONS_SERVER_TIME_SEC{"_GAME_WAIT_FOR_MISSIONS_SERVER_TIME_SEC", 10};
inline constexpr Int HEARTS_AMOUNT_FOR_VIDEO_WATCH{"_GAME_HEARTS_AMOUNT_FOR_VIDEO_WATCH", 3};
inline constexpr Int VIDEO_ADS_FOR_REVIVALS_AVAILABLE_DURING_ONE_DAY{
    "_GAME_VIDEO_ADS_FOR_REVIVALS_AVAILABLE_DURING_ONE_DAY", 10};
inline constexpr Int DAILY_FREE_HEARTS{"_GAME_DAILY_FREE_HEARTS", 3};
inline constexpr Int MAX_REVIVES_PER_ONE_GAME{"_GAME_MAX_REVIVES_PER_ONE_GAME", 10};
// A negative switch: true disables, and the default is false.
inline constexpr Bool DISABLE_WORLD_CUP_OFFER{"_GAME_DISABLE_WORLD_CUP_OFFER", false};
inline constexpr Int VIDEO_ADS_FOR_KEYS_AVAILABLE_DURING_ONE_DAY{"_GAME_VIDEO_ADS_FOR_KEYS_AVAILABLE_DURING_ONE_DAY",
                                                                 10};
inline constexpr Int NUMBER_OF_ROUNDS_OF_TEMPORARY_UNLOCKED_LEVEL_FOR_VIDEO{
    "_GAME_NUMBER_OF_ROUNDS_OF_TEMPORARY_UNLOCKED_LEVEL_FOR_VIDEO", 3};
inline constexpr Int VIDEO_ADS_FOR_DIAMONDS_AVAILABLE_DURING_ONE_DAY{
    "_GAME_VIDEO_ADS_FOR_DIAMONDS_AVAILABLE_DURING_ONE_DAY", 10};
inline constexpr Int NUMBER_OF_KEYS_ADD_BY_VIDEO{"_GAME_NUMBER_OF_KEYS_ADD_BY_VIDEO", 1};
// The default of 50 is well above the 10 of the other daily video limits.
inline constexpr Int VIDEO_ADS_FOR_REDUCE_MISSIONS_TIME_DURING_ONE_DAY{
    "_GAME_VIDEO_ADS_FOR_REDUCE_MISSIONS_TIME_DURING_ONE_DAY", 50};

}  // namespace ParametersFromConfig
}  // namespace hm
