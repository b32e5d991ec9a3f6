/*
 * Carries a screen's request to the ads manager in two steps, first the context with its request
 * events and then the showing. Without a manager the logging, the adi_shouldshow event and
 * SetPauseOnOther still happen, but nothing is shown.
 */
#include "services/ads/ad_request.h"

#include "services/ads/ads_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {

void AnnounceAd(AdAnalticData context) {
    const auto ads = AdsManager::Instance();
    if (!ads) return;
    // Must precede the reports, because Report reads adAnalticData; otherwise both events would
    // carry the page of the previous advertisement.
    ads->adAnalticData = std::move(context);
    ads->Report(Event_DataType::ads_shouldshow);
    ads->Report(Event_DataType::ads_request);
}

void RequestRewardAd(std::string page, int situation, AdType type, const Ref<IAdRewarded>& receiver) {
    AnnounceAd({std::move(page), situation, AdAnalticData::rewarded});
    GlobalFunc::ShowRewardAd(type, receiver, true);
}

void RequestInterstitial(std::string page, int situation, AdType type) {
    AnnounceAd({std::move(page), situation, AdAnalticData::fullScreen});
    GlobalFunc::ShowIntersAd(type);
}

void GlobalFunc::ShowRewardAd(AdType type, const Ref<IAdRewarded>& src, bool wait) {
    Log::Info("AdManager ShowRewardAd ");
    Log::Info("调用激励广告");
    // HouseAdNetwork::Withdraw clears this again when its card goes.
    OpenAdManager::SetPauseOnOther();
    if (const auto ads = AdsManager::Instance()) ads->ShowRewardAds(type, src, wait);
}

void GlobalFunc::ShowIntersAd(AdType type) {
    AnalyticHelper::FireEvent(Event_Type::adi_shouldshow, {{"ad_position", CurrentBoardName()}});
    Log::Info("调用插屏广告");
    OpenAdManager::SetPauseOnOther();
    if (const auto ads = AdsManager::Instance()) ads->ShowInterstitialVideo(type);
}

}  // namespace hm
