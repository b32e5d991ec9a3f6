/*
 * Stands between the SDK and the ads manager: requests go down through Load and Show, and the
 * answers come back later as callbacks, with one report handler per format. Rewarded and
 * full-screen videos share a cycle of caching, showing and pausing the game, and the manager
 * starts the next load when one closes. The banner has a cycle of its own, in which three flags
 * decide whether to load, to show on arrival or to refuse. The splash advertisement is requested
 * as soon as the SDK has connected and stays held between showings.
 */
#include "services/ads/ad_network_adapter.h"

#include "engine/core/screen.h"
#include "engine/host/host_settings.h"
#include "services/ads/ads_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr double bannerLoadGuardSeconds = 3;

const HostSettings& Slots() {
    return Global<HostSettings>();
}

void Report(Event_DataType event) {
    AdsManager::Instance()->Report(event);
}

void LogDownload(AdReport report) {
    switch (report) {
        case AdReport::DownloadActive: return Log::Info("下载中，点击下载区域暂停");
        case AdReport::DownloadPaused: return Log::Info("下载暂停，点击下载区域继续");
        case AdReport::DownloadFailed: return Log::Error("下载失败，点击下载区域重新下载");
        case AdReport::DownloadFinished: return Log::Info("下载完成，点击下载区域重新下载");
        case AdReport::Installed: return Log::Info("安装完成，点击下载区域打开");
        default: return;
    }
}

}  // namespace

void AdNetworkAdapter::init() {
    if (initialized_) return Log::Error("The advertising network is initialised already");
    sdk->Connect(Slots().adAppId, [self = Ref<AdNetworkAdapter>(this)](bool success) {
        if (!self) return;
        Log::Info("The advertising network is initialised ({}); loading advertisements", success);
        self->LoadSplashAd();
        if (self->hasBanner) self->InitializeBannerAds();
        // Ends the wait in AdsManager::Prepare, which then asks for the first videos.
        self->initialized_ = true;
    });
}

void AdNetworkAdapter::showDebugView() {
    Log::Info("The advertising network has no debug view");
}

// Passes the SDK's answer on only while this component exists, which is why the callbacks given to
// it can capture a plain `this`.
void AdNetworkAdapter::Load(const AdRequest& request,
                            std::function<void(std::shared_ptr<Ad>, const std::string&)> onResult) {
    sdk->Load(request,
              [self = Ref<AdNetworkAdapter>(this), onResult](std::shared_ptr<Ad> ad, const std::string& error) {
                  if (self) onResult(std::move(ad), error);
              });
}

// Download reports are logged here for every format; the report then goes to that format's handler
// if the component still exists.
void AdNetworkAdapter::Show(Ad& ad, Handler handler) {
    ad.Show([self = Ref<AdNetworkAdapter>(this), handler](AdReport report) {
        LogDownload(report);
        if (self) ((*self).*handler)(report);
    });
}

// Videos

void AdNetworkAdapter::ShowVideo(Video& video, Handler handler) {
    // Leaves before the pause: with nothing on screen, no Closed report would come to resume the
    // game.
    if (!video.ad) return Log::Error("请先加载广告");
    video.showing = video.ad;
    Show(*video.showing, handler);
    AdsManager::ToggleGameActivities(false);
}

void AdNetworkAdapter::RetryLater(Video& video, void (AdNetworkAdapter::*request)()) {
    // The count rises before the power is taken, so the first failure waits 2 seconds and the
    // third 8. A successful load sets the count back to 0, and the next failure waits 2 seconds
    // again.
    Invoke("retry", std::exp2(++video.failedLoads), [this, request] { (this->*request)(); });
}

void AdNetworkAdapter::cacheAdVideo() {
    // From here until an answer arrives isAdVideoAvailable() is false, while a video on screen
    // lives on through `showing`.
    rewarded_.ad = nullptr;
    Load({.format = AdFormat::Rewarded, .slot = Slots().rewardedAdSlot, .userId = "user123"},
         [this](auto ad, const auto& error) {
             if (!ad) {
                 Log::Error("OnRewardError: {}", error);
                 return RetryLater(rewarded_, &AdNetworkAdapter::cacheAdVideo);
             }
             Log::Info("OnRewardVideoAdLoad");
             rewarded_.ad = std::move(ad);
             Log::Info("OnRewardVideoCached");
             rewarded_.failedLoads = 0;
         });
}

void AdNetworkAdapter::showAdVideo() {
    ShowVideo(rewarded_, &AdNetworkAdapter::OnRewardedReport);
}

// Relies on RewardVerified coming before Closed, because the manager reads the recorded reward
// when it is told of the close.
void AdNetworkAdapter::OnRewardedReport(AdReport report) {
    const auto manager = AdsManager::Instance();
    switch (report) {
        case AdReport::Shown:
            Log::Info("rewardVideoAd show");
            Report(Event_DataType::ads_show);
            AnalyticDataHelper::SetAddTotalAdvShow(1);
            return AnalyticHelper::FireEvent(Event_Type::adv_show);
        case AdReport::Clicked:
            Log::Info("rewardVideoAd bar click");
            Report(Event_DataType::ads_click);
            return manager->RewardedVideoClickedEvent();
        case AdReport::Completed: return Log::Info("rewardVideoAd complete");
        case AdReport::RewardRefused: return Log::Info("verify:False");
        case AdReport::RewardVerified:
            Log::Info("verify:True");
            Report(Event_DataType::ads_show_success);
            return manager->RewardedVideoAdRewardedEvent();
        // The game stays paused and the receiver uninformed until Closed follows; this branch
        // reports the failure and has the manager load another video.
        case AdReport::Error:
            Log::Error("rewardVideoAd error");
            Report(Event_DataType::ads_request_fail);
            return manager->RewardedVideoAdShowFailedEvent();
        case AdReport::Closed:
            Log::Info("rewardVideoAd close");
            rewarded_.showing = nullptr;
            // The game must run again before the manager is told, because
            // RewardedVideoAdClosedEvent calls the receiver, which is promised a resumed game.
            AdsManager::ToggleGameActivities(true);
            return manager->RewardedVideoAdClosedEvent();
        default: return;
    }
}

void AdNetworkAdapter::cacheInterstitialVideo() {
    fullScreen_.ad = nullptr;
    Load({.format = AdFormat::FullScreen, .slot = Slots().fullScreenAdSlot}, [this](auto ad, const auto& error) {
        if (!ad) {
            Log::Error("OnFullScreenError: {}", error);
            Log::Info("插屏 OnInterstitialFailedEvent");
            Report(Event_DataType::ads_request_fail);
            return RetryLater(fullScreen_, &AdNetworkAdapter::cacheInterstitialVideo);
        }
        Log::Info("OnFullScreenAdLoad");
        fullScreen_.ad = std::move(ad);
        Log::Info("OnFullScreenVideoCached");
        fullScreen_.failedLoads = 0;
    });
}

void AdNetworkAdapter::showInterstitialVideo() {
    ShowVideo(fullScreen_, &AdNetworkAdapter::OnFullScreenReport);
}

void AdNetworkAdapter::OnFullScreenReport(AdReport report) {
    switch (report) {
        case AdReport::Shown: return Log::Info("fullScreenVideoAd show");
        case AdReport::Skipped: return Log::Info("fullScreenVideoAd OnSkippedVideo");
        case AdReport::Clicked:
            Report(Event_DataType::ads_click);
            AdsManager::Instance()->InterstitialAdClickedEvent();
            return Log::Info("插屏 InterstitialAdClickedEvent");
        case AdReport::Completed:  // Only now does it count as shown.
            Log::Info("fullScreenVideoAd complete");
            Report(Event_DataType::ads_show);
            Log::Info("OnInterstitialDisplayEvent");
            AnalyticDataHelper::SetAddTotalAdiShow(1);
            return AnalyticHelper::FireEvent(Event_Type::adi_new_show_success, {{"ad_position", CurrentBoardName()}});
        case AdReport::Error:
            Log::Info("fullScreenVideoAd OnVideoError");
            // Unlike the rewarded handler, this one resumes the game and requests a new video
            // itself, without waiting for Closed.
            AdsManager::ToggleGameActivities(true);
            cacheInterstitialVideo();
            return Log::Info("插屏 InterstitialFailedToDisplayEvent");
        case AdReport::Closed:
            fullScreen_.showing = nullptr;
            Report(Event_DataType::ads_show_success);
            AnalyticHelper::FireEvent(Event_Type::adi_show_success, {{"ad_position", CurrentBoardName()}});
            AdsManager::ToggleGameActivities(true);
            // The manager notes the time, which holds back the next interstitial after a run, and
            // loads a replacement.
            AdsManager::Instance()->InterstitialAdClosedEvent();
            return Log::Info("插屏 OnInterstitialDismissedEvent");
        default: return;
    }
}

// The banner

void AdNetworkAdapter::InitializeBannerAds() {
    // Cleared even when the load below is refused, so that the banner already on its way may be
    // shown when it arrives.
    bannerShowed_ = false;
    if (std::exchange(inLoadingBanner_, true)) return Log::Info("Banner正在加载过程中，拒绝重复加载");
    banner_ = nullptr;

    // Half the screen's width at a ratio of 4 to 1: on a screen 1080 wide the factor is 0.9, which
    // gives 540 by 135.
    const Vec2 view = Vec2(600, 150) * (Screen::Size().x / 600 * 0.5f);
    Log::Error("SetBannerExpressViewAcceptedSize:{}-----{}", view.x, view.y);
    Load({.format = AdFormat::Banner, .slot = Slots().bannerAdSlot, .imageSize = {600, 150}, .viewSize = view},
         [this](auto ad, const auto& error) {
             inLoadingBanner_ = false;
             if (!ad) {
                 Log::Error("onExpressAdError: {}---1", error);
                 return ReloadBannerByCallBack();
             }
             Log::Info("OnExpressAdLoad: 广告加载成功，将对象赋值给mExpressBannerAd1");
             banner_ = std::move(ad);
             // showBanner may have been called while the load was running, and its wish is met
             // now. After hideBanner the flag is false and the banner waits in banner_.
             if (!needShowBanner_) return;
             Log::Info("OnExpressAdLoad: 需要直接显示banner 直接显示1");
             showBanner();
         });
    // Should no answer come, the loading flag would block later loads, so it is lifted after 3
    // seconds. An older guard is cancelled first, or it could fire early and admit a second load
    // beside this one.
    CancelInvoke("bannerGuard");
    Invoke("bannerGuard", bannerLoadGuardSeconds, [this] { inLoadingBanner_ = false; });
}

void AdNetworkAdapter::showBanner() {
    // Noted before the tests, so that a call made with no banner loaded still counts: the load
    // that arrives next shows it.
    needShowBanner_ = true;
    if (bannerShowed_) return Log::Error("当前banner已经展示过了，重新加载后才能再显示");
    if (!banner_) return Log::Error("请先加载广告");
    Show(*banner_, &AdNetworkAdapter::OnBannerReport);
    bannerShowed_ = true;
}

void AdNetworkAdapter::hideBanner() {
    // Cleared before the reload, or the replacement would show itself on arrival. If the banner
    // has not been shown yet, this is the only change and a loaded banner is kept.
    needShowBanner_ = false;
    if (!bannerShowed_) return Log::Error("当前banner还未展示过，不与卸载");
    banner_ = nullptr;
    Log::Error("hideBanner:重新Load");
    InitializeBannerAds();
}

void AdNetworkAdapter::OnBannerReport(AdReport report) {
    if (report == AdReport::Shown) Log::Error("express OnAdShow,type:1");
    if (report == AdReport::Clicked) Log::Error("express OnAdClicked,type:1");
    if (report == AdReport::Closed) Log::Error("express OnAdClose,type:1");
    // Only Error and Disliked replace the banner. needShowBanner_ is left alone, so the
    // replacement appears by itself if a banner is still wanted.
    if (report != AdReport::Error && report != AdReport::Disliked) return;

    if (report == AdReport::Disliked) {
        Log::Error("express dislike OnSelected:");
        inLoadingBanner_ = false;
        return InitializeBannerAds();
    }
    Log::Error("express OnAdViewRenderError,type:1");
    ReloadBannerByCallBack();
}

void AdNetworkAdapter::ReloadBannerByCallBack() {
    // Lowered first, since InitializeBannerAds refuses to load while the flag is up.
    inLoadingBanner_ = false;
    banner_ = nullptr;
    Log::Error("hideBanner:ReLoadBannerByCallBack->重新Load");
    InitializeBannerAds();
}

// The app-open advertisement, which is kept and shown again

void AdNetworkAdapter::LoadSplashAd() {
    // A splash advertisement already held is not replaced. A failed load is not repeated on a
    // timer; the next ShowSplashAD asks again.
    if (splash_) return Log::Error("已经加载过开屏了！");
    Log::Error("开始加载开屏广告！！！");
    Load({.format = AdFormat::Splash, .slot = Slots().appOpenAdSlot, .viewSize = Screen::Size()},
         [this](auto ad, const auto& error) {
             if (!ad) return Log::Info("splash load Onerror:{}", error);
             splash_ = std::move(ad);
             Log::Info("splash load Onsucc:");
             if (const auto policy = OpenAdManager::Instance()) policy->ShouldShowAPPOpen("");
         });
}

void AdNetworkAdapter::ShowSplashAD() {
    if (!splash_) {
        Log::Error("开屏广告splashAd不存在");
        return LoadSplashAd();
    }
    Log::Error("开屏广告展示");
    Show(*splash_, &AdNetworkAdapter::OnSplashReport);
}

void AdNetworkAdapter::OnSplashReport(AdReport report) {
    if (report == AdReport::Clicked) Log::Info("splash Ad OnAdClicked type ");
    if (report == AdReport::Skipped) Log::Info("splash Ad OnAdSkip");
    if (report == AdReport::Completed) Log::Info("splash Ad OnAdTimeOver");
    // Shown is the only report passed on to the policy; the others are at most logged, and none
    // pauses or resumes the game.
    if (report != AdReport::Shown) return;
    Log::Info("splash Ad OnAdShow");
    if (const auto policy = OpenAdManager::Instance()) policy->AppOpenAdsCallBack("");
}

}  // namespace hm
