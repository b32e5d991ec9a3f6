#pragma once

#include <string>
#include <string_view>

#include "data/state/day_counter.h"
#include "engine/format/date_time.h"

/// The stored settings and counters. Nothing is cached, and a value that cannot be read gives its default; that of a
/// date is 1 January 2000.
namespace hm::DataManager {

/// The tablet layout.
bool isPad();
void SetIsPad(bool value);

/// 0 until the first level has loaded, then 1.
int IsFirstPlayInst();
void SetIsFirstPlayInst(int value);

/// 1 once the player has followed the link to rate the game.
int RateUsIsAlready();
void SetRateUsIsAlready(int value);

/// The answer to the tracking permission.
int ATTResult();
void SetATTResult(int value);

/// The stored name of a language, or else the device's.
std::string Language();
void SetLanguage(std::string_view value);

/// A two-letter code; empty until one is stored.
std::string PlayerCountry();
void SetPlayerCountry(std::string_view value);

/// Kilometres driven in all.
float Mileage();
void SetMileage(float value);

/// Songs finished in all.
int PlayerAllPlaySongNumber();
void SetPlayerAllPlaySongNumber(int value);

/// Seconds between the music and the road.
float ChangeTime();
void SetChangeTime(float value);

/// The play camera, from 0 to 2. Setting it raises `DataSignals::CameraIndexSet`.
int PlayerCameraIndex();
void SetPlayerCameraIndex(int value);

/// High-quality rendering; by default on above memory class 3.
bool QuailtyAdjust();
void SetQuailtyAdjust(bool value);

/// True keeps the car's extra fever effects off.
bool EffectSwitch();
void SetEffectSwitch(bool value);

/// Showings of the rating popup.
DayCounter PopRateUsDateAndTimes();
void SetPopRateUsDateAndTimes(DayCounter value);

/// Showings of the diamond-song offer.
DayCounter PopDiamondSongDateAndTimes();
void SetPopDiamondSongDateAndTimes(DayCounter value);

/// Interstitials shown from the revive board.
DayCounter RevivePopAdiAndTimes();
void SetRevivePopAdiAndTimes(DayCounter value);

/// Cars recommended today: each day of the year has its own counter.
DayCounter PopRecommendCarAndTimes();
void SetPopRecommendCarAndTimes(DayCounter value);

/// Songs played today since a car was last recommended or unlocked.
int RecommendCarPlaySongNumber();
void SetRecommendCarPlaySongNumber(int value);

/// A flag that the revive board keeps for its interstitial.
int RevivePopAdiInverse();
void SetRevivePopAdiInverse(int value);

/// When the daily interstitial of a tab switch was last shown.
DateTime DailyAdShowedTime();
void SetDailyAdShowedTime(DateTime value);

/// When a car was last recommended on returning home.
DateTime FirstBackHomeRecommend();
void SetFirstBackHomeRecommend(DateTime value);

/// When the game flow last started.
DateTime LastLoginGameTime();
void SetLastLoginGameTime(DateTime value);

/// When a recommended car was last bought.
DateTime BuyRecommendCarTime();
void SetBuyRecommendCarTime(DateTime value);

/// Today's advertising revenue as a decimal text. Each write can pass one milestone; reading "0" restarts them.
std::string PlayerRevenue();
void SetPlayerRevenue(std::string_view value);

/// Today's next revenue milestone, from 0 to 5.
int AdLTV_OneDay_Top_Index();
void SetAdLTV_OneDay_Top_Index(int value);

/// The render scale in per cent for this device and `QuailtyAdjust`. On the smallest devices it also sets
/// `EffectSwitch`.
float RtCamera();

inline int GetIsPadByPlatform() {
    return 0;
}
inline bool IsNoFirstGame() {
    return false;
}

/// The country of the device's locale, or "Error" when the platform cannot tell.
std::string GetISOCountry();
/// "Hindi" for a code that starts with "hi", else "English".
std::string ISOToString(std::string_view isoStr);

/// What is counted anew with every launch.
struct RunState {
    int PopRateUsTimesDuringThisRunning = 0;
    int PopDiamondSongsListView = 0;
    int PopRecommendCarTimesDuringThisRunning = 0;
    int RevivePopAdi = 0;
    bool IsShowFirstInSettlement = false;
    /// Set by every read of `PlayerCameraIndex`.
    int PlayerCameraDefalutIndex = 0;
};
RunState& Run();

}  // namespace hm::DataManager

namespace hm::GlobalFunc {

using DataManager::PopRateUsDateAndTimes;
using DataManager::SetPopRateUsDateAndTimes;

}  // namespace hm::GlobalFunc
