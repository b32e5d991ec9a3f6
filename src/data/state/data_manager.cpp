/*
 * Gives typed access to the player's settings, counters and dates, most of them single entries of
 * the plain store read afresh at each call. A few entries are filed by day, and the quality
 * switches go through `GameDataManager`. Some functions do more than read or write: a new revenue
 * can raise a milestone signal, a camera choice is announced, and the render scale depends on
 * device memory and quality. The key texts are the format of existing saves, so changing one loses
 * what players have stored under it.
 */
#include "data/state/data_manager.h"

#include <array>

#include "data/constants/item_const_data.h"
#include "data/data_signals.h"
#include "data/state/game_data_manager.h"
#include "data/state/stored_date.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/format/number_text.h"
#include "engine/host/device.h"
#include "engine/storage/key_value_store.h"

namespace hm::DataManager {
namespace {

// In force until the player's own offset is stored.
constexpr float defaultTimingOffsetSeconds = 0.03f;

// In the order they are reached. The stored milestone index points to the next one due, and the
// country's thresholds are read with the same index, so both lists have to keep the same order.
constexpr std::array revenueMilestoneEvents{"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent",
                                            "AdLTV_OneDay_Top30Percent", "AdLTV_OneDay_Top20Percent",
                                            "AdLTV_OneDay_Top10Percent"};

// A date long past, so that something that has not happened yet reads as long ago.
DateTime DefaultDate() {
    return {2000, 1, 1};
}

std::string TodaysKey(const char* key) {
    // On 1 February "PlayerRevenue" becomes "PlayerRevenue32". The day is taken from the device's
    // local time, and the year is not part of the key.
    return key + std::to_string(DateTime::Now().DayOfYear());
}

/// The log's notes are labels of the device classes; the percentages in them are not the scale.
struct RenderScale {
    float percent;
    const char* note;
};

// Classes 4, 5 and those above 6 share the last line. Class 4 gives 100 with high quality and 80
// without, while class 3 gives 100 and 90.
RenderScale RenderScaleFor(int memoryClass, bool highQuality) {
    using S = RenderScale;
    if (memoryClass <= 2) return highQuality ? S{90, "2G以下, 特效开, Rt70%"} : S{80, "2G以下, 特效关, Rt50%"};
    if (memoryClass == 3) return highQuality ? S{100, "2G~3G, 特效开, Rt90%"} : S{90, "3G, 特效开, Rt70%"};
    if (memoryClass == 6) return highQuality ? S{100, "6G以上, 特效开, Rt100%"} : S{90, "6G以上, 特效开, Rt90%"};
    return highQuality ? S{100, "3G以上6G以下, 特效开, Rt100%"} : S{80, "3G以上6G以下, 特效开, Rt80%"};
}

// Reports at most one milestone per call. With thresholds 0.1 and 0.2, index 0 and a revenue of
// 0.25, this call reports the first event and moves the index to 1; the second event waits for the
// next call.
void PassRevenueMilestone(std::string_view revenueText) {
    const int index = AdLTV_OneDay_Top_Index();
    const auto& countries = ItemConstData::AdLTV_OneDay_Top_Dic();
    const auto thresholds = countries.find(PlayerCountry());
    // After the fifth milestone the index is 5 and nothing more is reported until it is reset. A
    // country without thresholds has no milestones.
    if (index < 0 || index >= std::ssize(revenueMilestoneEvents) || thresholds == countries.end()) return;
    Log::Info("收益上报ContainsKey(PlayerCountry)");

    const auto revenue = ParseDouble(revenueText);
    if (!revenue) {
        Log::Error("[DataManager] The revenue is no number: {}", revenueText);
        return;
    }
    const float threshold = thresholds->second[index];
    Log::Info("收益上报allRevenue:{}", ToText(*revenue));
    Log::Info("收益上报percent:{}", ToText(threshold));
    // Compared as floats, so that a revenue written like the threshold has reached it.
    if (static_cast<float>(*revenue) < threshold) return;

    Log::Info("收益上报properties{}", revenueMilestoneEvents[index]);
    // The revenue is passed on as the text it came in, so no digits are lost to the float used for
    // comparing.
    DataSignals::Instance().RevenueMilestoneReached.Emit(revenueMilestoneEvents[index], std::string(revenueText));
    SetAdLTV_OneDay_Top_Index(index + 1);
}

}  // namespace

RunState& Run() {
    // One object shared by all callers.
    return Global<RunState>();
}

int IsFirstPlayInst() {
    return PlainStore().GetInt("Is_First_Play_Inst");
}

void SetIsFirstPlayInst(int value) {
    PlainStore().SetInt("Is_First_Play_Inst", value);
}

int RateUsIsAlready() {
    return PlainStore().GetInt("RateUsIsAlready");
}

void SetRateUsIsAlready(int value) {
    PlainStore().SetInt("RateUsIsAlready", value);
}

int ATTResult() {
    return PlainStore().GetInt("ATTResult");
}

void SetATTResult(int value) {
    PlainStore().SetInt("ATTResult", value);
}

std::string PlayerCountry() {
    return PlainStore().GetString("PlayerCountry");
}

void SetPlayerCountry(std::string_view value) {
    PlainStore().SetString("PlayerCountry", value);
}

float Mileage() {
    return PlainStore().GetFloat("Mileage");
}

void SetMileage(float value) {
    PlainStore().SetFloat("Mileage", value);
}

int PlayerAllPlaySongNumber() {
    // The spelling of this key must match the one in the setter.
    return PlainStore().GetInt("PlyaerAllPlaySongNumber");
}

void SetPlayerAllPlaySongNumber(int value) {
    PlainStore().SetInt("PlyaerAllPlaySongNumber", value);
}

float ChangeTime() {
    return PlainStore().GetFloat("GameChangeTime", defaultTimingOffsetSeconds);
}

void SetChangeTime(float value) {
    PlainStore().SetFloat("GameChangeTime", value);
}

DayCounter PopRateUsDateAndTimes() {
    // Day and count are packed into one text, so they are written together and cannot drift apart.
    return DayCounter::Parse(PlainStore().GetString("PopRateUsDateAndTimes"));
}

void SetPopRateUsDateAndTimes(DayCounter value) {
    PlainStore().SetString("PopRateUsDateAndTimes", value.ToString());
}

DayCounter PopDiamondSongDateAndTimes() {
    return DayCounter::Parse(PlainStore().GetString("PopDiamondSongDateAndTimes"));
}

void SetPopDiamondSongDateAndTimes(DayCounter value) {
    PlainStore().SetString("PopDiamondSongDateAndTimes", value.ToString());
}

DayCounter RevivePopAdiAndTimes() {
    return DayCounter::Parse(PlainStore().GetString("RevivePopAdiAndTimes"));
}

void SetRevivePopAdiAndTimes(DayCounter value) {
    PlainStore().SetString("RevivePopAdiAndTimes", value.ToString());
}

DayCounter PopRecommendCarAndTimes() {
    // The key itself changes with the day, in addition to the day kept inside the counter.
    return DayCounter::Parse(PlainStore().GetString(TodaysKey("PopRecommendCarAndTimes_")));
}

void SetPopRecommendCarAndTimes(DayCounter value) {
    PlainStore().SetString(TodaysKey("PopRecommendCarAndTimes_"), value.ToString());
}

int RecommendCarPlaySongNumber() {
    return PlainStore().GetInt(TodaysKey("RecommendCarPlaySongNumber_"));
}

void SetRecommendCarPlaySongNumber(int value) {
    PlainStore().SetInt(TodaysKey("RecommendCarPlaySongNumber_"), value);
}

int RevivePopAdiInverse() {
    return PlainStore().GetInt("RevivePopAdiInverse");
}

void SetRevivePopAdiInverse(int value) {
    PlainStore().SetInt("RevivePopAdiInverse", value);
}

DateTime DailyAdShowedTime() {
    return GetStoredDate("DailyAdShowedTime", DefaultDate());
}

void SetDailyAdShowedTime(DateTime value) {
    SetStoredDate("DailyAdShowedTime", value);
}

DateTime FirstBackHomeRecommend() {
    return GetStoredDate("FirstBackHomeRecommend", DefaultDate());
}

void SetFirstBackHomeRecommend(DateTime value) {
    SetStoredDate("FirstBackHomeRecommend", value);
}

DateTime LastLoginGameTime() {
    // Filed under "FirstLoginGameTime", though the function speaks of the last login.
    return GetStoredDate("FirstLoginGameTime", DefaultDate());
}

void SetLastLoginGameTime(DateTime value) {
    SetStoredDate("FirstLoginGameTime", value);
}

DateTime BuyRecommendCarTime() {
    return GetStoredDate("BuyRecommendCarTime", DefaultDate());
}

void SetBuyRecommendCarTime(DateTime value) {
    SetStoredDate("BuyRecommendCarTime", value);
}

int AdLTV_OneDay_Top_Index() {
    return PlainStore().GetInt("AdLTV_OneDay_Top_Index");
}

void SetAdLTV_OneDay_Top_Index(int value) {
    PlainStore().SetInt("AdLTV_OneDay_Top_Index", value);
}

bool isPad() {
    // The fallback of -1 marks a device not yet classified, which reads as no pad.
    return PlainStore().GetInt("IsPad", -1) == 1;
}

void SetIsPad(bool value) {
    PlainStore().SetInt("IsPad", value);
}

std::string Language() {
    // An empty text counts as no choice, so storing one returns to the device's language.
    if (std::string stored = PlainStore().GetString("Language"); !stored.empty()) return stored;
    const std::string language = Global<Device>().SystemLanguage();
    // The plain "Chinese" that a system may report is mapped to the simplified variant.
    return language == "Chinese" ? "ChineseSimplified" : language;
}

void SetLanguage(std::string_view value) {
    PlainStore().SetString("Language", value);
}

int PlayerCameraIndex() {
    const int fallback = Global<Device>().platform == Platform::Android ? 0 : 1;
    // Written at each call, even when a stored index is returned, so the default is known after
    // the first read.
    Run().PlayerCameraDefalutIndex = fallback;
    // The camera presets are indexed with it.
    const int stored = PlainStore().GetInt("PlayerCameraIndex", fallback);
    // An index outside the presets, such as -1 or one past the last, gives the platform's default.
    return stored >= 0 && stored < std::ssize(ItemConstData::CameraPosition) ? stored : fallback;
}

void SetPlayerCameraIndex(int value) {
    PlainStore().SetInt("PlayerCameraIndex", value);
    // Raised after the store is written, so a handler that reads the index gets the new one.
    DataSignals::Instance().CameraIndexSet.Emit(value);
}

bool QuailtyAdjust() {
    // Without a stored choice, high quality is on from memory class 4 upwards.
    return GameDataManager::PlayerPrefsGetInt("QuailtyAdjust_on", ItemConstData::Run().PlyaerMemory > 3) == 1;
}

void SetQuailtyAdjust(bool value) {
    GameDataManager::PlayerPrefsSetInt("QuailtyAdjust_on", value);
}

bool EffectSwitch() {
    return GameDataManager::PlayerPrefsGetInt("EffectSwitch_on") > 0;
}

void SetEffectSwitch(bool value) {
    GameDataManager::PlayerPrefsSetInt("EffectSwitch_on", value);
}

float RtCamera() {
    const int memoryClass = ItemConstData::Run().PlyaerMemory;
    const bool highQuality = QuailtyAdjust();
    // More than a read: in the lowest classes each call overwrites the stored effect switch.
    if (memoryClass <= 2) SetEffectSwitch(!highQuality);

    const RenderScale scale = RenderScaleFor(memoryClass, highQuality);
    Log::Info("RtLog: Ram {}", scale.note);
    return scale.percent;
}

std::string PlayerRevenue() {
    std::string revenue = PlainStore().GetString(TodaysKey("PlayerRevenue"));
    // An empty or unreadable entry counts as "0", as on a day without revenue.
    if (!ParseDouble(revenue)) revenue = "0";
    // Starts the milestones over for a new day. An index left from yesterday stays until this
    // function finds "0", so the day's total has to be read before the first revenue is stored.
    if (revenue == "0") SetAdLTV_OneDay_Top_Index(0);
    return revenue;
}

void SetPlayerRevenue(std::string_view value) {
    Log::Info("收益上报PlayerRevenue:{}", value);
    Log::Info("收益上报AdLTV_OneDay_Top_Index:{}", AdLTV_OneDay_Top_Index());
    Log::Info("收益上报PlayerCountry:{}", PlayerCountry());
    // The value is the day's new total, not an amount to add. It is stored before the milestone
    // check, so handlers of the signal already read the new total.
    PlainStore().SetString(TodaysKey("PlayerRevenue"), value);
    PassRevenueMilestone(value);
}

std::string GetISOCountry() {
    // Platforms other than Android get the text "Error" in place of a country code.
    return Global<Device>().platform == Platform::Android ? Global<Device>().Country() : "Error";
}

std::string ISOToString(std::string_view isoStr) {
    // "hi-IN" gives "Hindi"; other codes, an empty one included, give "English". The comparison is
    // case-sensitive.
    return isoStr.starts_with("hi") ? "Hindi" : "English";
}

}  // namespace hm::DataManager
