/*
 * Shows the app-open advertisement along two paths. At a cold start, ShouldShowAPPOpen leads to
 * ShowOpenAd, which spends the single chance held in canShowOpenAd_. On a return to the app,
 * OnApplicationPause compares the time away with intervalSeconds_. Both end in ShowAppOpenAds, and
 * the static setters do nothing while there is no instance.
 */
#include "services/ads/open_ad_manager.h"

#include "engine/storage/key_value_store.h"
#include "services/ads/ad_request.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr char seenResultKey[] = "open_ad_manager_first";
constexpr int appOpenSituation = 9;
constexpr int quietSecondsAfterOwnAd = 10;

}  // namespace

void OpenAdManager::Awake() {
    BecomeInstance();
    leftAt_ = DateTime::Now();
}

bool OpenAdManager::IsFirstInGame() {
    // The stored flag is inverted: 0 means first and 1 means no longer first.
    return PlainStore().GetInt(seenResultKey) == 0;
}

void OpenAdManager::SetIsFirstInGame(bool value) {
    PlainStore().SetInt(seenResultKey, value ? 0 : 1);
}

void OpenAdManager::SetCanShowOpenAd(bool value) {
    if (const auto self = Instance()) self->canShowOpenAd_ = value;
}

void OpenAdManager::SetPauseOnOther() {
    if (const auto self = Instance()) self->pauseOnOther_ = true;
}

void OpenAdManager::ClearPauseOnOther() {
    if (const auto self = Instance()) self->pauseOnOther_ = false;
}

void OpenAdManager::ShouldShowAPPOpen(const std::string& data) {
    Log::Info("[OpenAd] ShouldShowAPPOpen");
    AnalyticHelper::FireEvent("open_ads_shouldshow", {{"index", data}});
    ShowOpenAd();
}

void OpenAdManager::ShowOpenAd() {
    // The order matters: a first-time player fails the left test, so the chance is not used up.
    if (!IsFirstInGame() && std::exchange(canShowOpenAd_, false)) ShowAppOpenAds();
}

void OpenAdManager::ShowAppOpenAds() {
    AnnounceAd({"", appOpenSituation, AdAnalticData::appOpen});
    if (const auto ads = AdsManager::Instance()) ads->mainAdn->ShowSplashAD();
}

void OpenAdManager::AppOpenAdsCallBack(const std::string& data) {
    Log::Info("[OpenAd] AppOpenAdsCallBack");
    AnalyticHelper::FireEvent("open_ads_show_success", {{"index", data}});
    AdsManager::Instance()->Report(Event_DataType::ads_show_success);
    AdsManager::Instance()->Report(Event_DataType::ads_request_success);
}

void OpenAdManager::OnApplicationPause(bool paused) {
    Log::Info("[OpenAd] OnApplicationPause {}", paused);
    Log::Info("[OpenAd] has focus {}", !paused);
    const DateTime now = DateTime::Now();
    const double away = (now - leftAt_).TotalSeconds();
    if (paused) {
        leftAt_ = now;
        resumeCanShow_ = !pauseOnOther_;
        // This quiet time outlasts the return it was set for, on which resumeCanShow_ is already
        // false. If the player then leaves by choice for 8 s, 8 > 10 fails; after 12 s away the
        // advertisement shows and the interval drops to 0.
        if (pauseOnOther_) intervalSeconds_ = quietSecondsAfterOwnAd;
    } else if (resumeCanShow_ && away > intervalSeconds_) {
        ShowAppOpenAds();
        intervalSeconds_ = 0;
    }
    Log::Info("[OpenAd] away {} s, resumeCanShow {} pauseOnOther {}", away, resumeCanShow_, pauseOnOther_);
    // One call to SetPauseOnOther excuses one departure.
    pauseOnOther_ = false;
}

}  // namespace hm
