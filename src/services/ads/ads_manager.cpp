/*
 * Decides between showing a cached advertisement and fetching one, and passes the outcome of a
 * rewarded one to whoever asked. A rewarded request stores its receiver; the network then reports
 * the reward and afterwards the close, which loads the next video and delivers the result.
 * Interstitials have no receiver, but the time of their closing spaces out those shown after a
 * run. mainAdn must be set before Start, as it is used without a test.
 */
#include "services/ads/ads_manager.h"

#include "content/localisation/failure_toast.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "framework/notices/waiting_wnd.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {
namespace {

constexpr char noFill[] = "No Ads To Show";
constexpr double waitForAdSeconds = 3;
constexpr float failureToastSeconds = 1;

}  // namespace

void AdsManager::Start() {
    mainAdn->init();
    StartCoroutine(Prepare(1, true));
}

void AdsManager::OnApplicationPause(bool paused) {
    Log::Info("[AdManager] OnApplicationPause {}", paused);
    lastInterruption_ = Time::Real();
}

void AdsManager::OnApplicationFocus(bool focused) {
    Log::Info("[AdManager] OnApplicationFocus {}", focused);
}

Task AdsManager::Prepare(float delay, bool isFirstLoad) {
    while (!mainAdn->Inited()) co_await NextFrame{};
    if (delay > 0) co_await WaitSeconds{delay};
    LoadInterstitial();
    // A rewarded video is requested here only at the start; later loads follow a close, a failed
    // showing or a request that found none. ShowInterstitialVideo passes false, so its reload
    // leaves the rewarded video alone.
    if (isFirstLoad && !mainAdn->isAdVideoAvailable()) LoadRewardedAd();
}

void AdsManager::Report(Event_DataType event, const std::string& errorCode) const {
    AnalyticDataHelper::Track(event, adAnalticData.GetPostData(errorCode));
}

// Shows a cached video at once. Otherwise it starts a load and, with `wait`, calls itself again
// after 3 seconds with `wait` false, so the second attempt ends in a showing or in the failure
// toast.
void AdsManager::ShowRewardAds(AdType type, Ref<IAdRewarded> src, bool wait) {
    Log::Error("ShowRewardAds  wait:{}", wait);
    source_ = std::move(src);
    rewardType_ = type;
    Log::Info("adn.isAdVideoAvailable():{}", mainAdn->isAdVideoAvailable());
    if (mainAdn->isAdVideoAvailable()) {
        // Cleared for each showing, so that a reward earned earlier cannot count for this one.
        isRewarded_ = false;
        Report(Event_DataType::ads_request_success);
        return mainAdn->showAdVideo();
    }

    LoadRewardedAd();
    if (wait) {
        WaitingWnd::Instance()->Show();
        // An earlier wait is stopped, or two requests in quick succession would each try to show a
        // video.
        waiting_.Stop();
        waiting_ = StartCoroutine(WaitAndRetry());
    } else {
        ShowFailureToast("net_connection_failed", failureToastSeconds);
        WaitingWnd::Instance()->Hide();
        Report(Event_DataType::ads_request_fail, noFill);
    }
}

Task AdsManager::WaitAndRetry() {
    co_await WaitSeconds{waitForAdSeconds};
    WaitingWnd::Instance()->Hide();
    ShowRewardAds(rewardType_, source_, false);
}

void AdsManager::RewardedVideoAdRewardedEvent() {
    Log::Info("[AdManager] RewardedVideoAdRewardedEvent");
    isRewarded_ = true;
}

void AdsManager::RewardedVideoAdClosedEvent() {
    Log::Info("[AdManager] RewardedVideoAdClosedEvent {}", isRewarded_);
    LoadRewardedAd();
    // source_ is emptied before the call, so the receiver can request another advertisement from
    // within OnAdRewarded without losing its place, and a second close tells nobody.
    if (const auto receiver = std::exchange(source_, nullptr)) receiver->OnAdRewarded(isRewarded_);
}

// source_ stays set: the receiver learns of the failure from the close that follows, with
// isRewarded_ still false.
void AdsManager::RewardedVideoAdShowFailedEvent() {
    Log::Info("[AdManager] RewardedVideoAdShowFailedEvent");
    LoadRewardedAd();
}

void AdsManager::RewardedVideoClickedEvent() const {
    Log::Info("[AdManager] RewardedVideoClickedEvent");
}

void AdsManager::InterstitialAdClickedEvent() const {
    Log::Info("[AdManager] InterstitialAdClickedEvent");
}

void AdsManager::ShowInterstitialVideo(AdType type) {
    if (!mainAdn->isInterstitialVideoAvailable()) {
        // This occasion passes without an advertisement; the load serves a later one.
        StartCoroutine(Prepare(0, false));
        return Report(Event_DataType::ads_request_fail, noFill);
    }
    mainAdn->showInterstitialVideo();
    if (type == AdType::dailySwitchTabOrBottom) DataManager::SetDailyAdShowedTime(DateTime::Now());
}

void AdsManager::RequestInterstitialVideo() {
    // After a close at 100 seconds, a request at 101.5 shows nothing and one at 102.5 goes ahead.
    if (Time::Real() - lastInterruption_ > 2) ShowInterstitialVideo(AdType::InterGameover);
}

void AdsManager::InterstitialAdClosedEvent() {
    Log::Info("[AdManager] InterstitialAdClosedEvent");
    Log::Info("关闭插屏广告");
    lastInterruption_ = Time::Real();
    LoadInterstitial();
}

void AdsManager::ShowBanner() {
    if (allowBanner && DataManager::IsFirstPlayInst() != 0) mainAdn->showBanner();
}

void AdsManager::HideBanner() {
    if (allowBanner) mainAdn->hideBanner();
}

void AdsManager::LoadBanner() {
    if (allowBanner) mainAdn->loadBanner();
}

AdNetwork::BANNER_STATUS AdsManager::GetBannerStatus() const {
    return allowBanner ? mainAdn->bannerStatus : AdNetwork::BANNER_STATUS::FAILED;
}

void AdsManager::ChangeAdn() {
    mainAdn->init();
    mainAdn->bannerStatus = AdNetwork::BANNER_STATUS::LOADING;
    Invoke("LoadBanner", 1, [this] { LoadBanner(); });
}

void AdsManager::ToggleGameActivities(bool isActive) {
    auto& audio = Global<AudioSystem>();
    Log::Info("[AdManager] ToggleGameActivities {}", audio.Paused());
    audio.SetPaused(!isActive);
    Time::SetScale(isActive ? 1 : 0);
}

}  // namespace hm
