#pragma once

#include "engine/host/ad_sdk.h"
#include "services/ads/ad_network.h"

namespace hm {

/// Holds one advertisement of each format of an `AdSdk`, and turns its reports into the game's pause and resume, the
/// manager's results and analytics events.
class AdNetworkAdapter final : public AdNetwork {
public:
    Ref<AdSdk> sdk;
    bool hasBanner = true;

    void init() override;
    bool isAdVideoAvailable() const override { return rewarded_.ad != nullptr; }
    void cacheAdVideo() override;
    void showAdVideo() override;
    bool isInterstitialVideoAvailable() const override { return fullScreen_.ad != nullptr; }
    void cacheInterstitialVideo() override;
    void showInterstitialVideo() override;
    /// A banner shows once: hiding it loads a new one.
    void showBanner() override;
    void hideBanner() override;
    void ShowSplashAD() override;
    void showDebugView() override;

private:
    struct Video {
        std::shared_ptr<Ad> ad;
        std::shared_ptr<Ad> showing;  // Kept apart, so that a new request cannot take it off the screen.
        int failedLoads = 0;
    };
    using Handler = void (AdNetworkAdapter::*)(AdReport);

    void Load(const AdRequest& request, std::function<void(std::shared_ptr<Ad>, const std::string&)> onResult);
    void Show(Ad& ad, Handler handler);
    void ShowVideo(Video& video, Handler handler);
    /// Asks again after 2, 4, 8 ... seconds. A paused game stays paused: a load is never what paused it.
    void RetryLater(Video& video, void (AdNetworkAdapter::*request)());
    void OnRewardedReport(AdReport report);
    void OnFullScreenReport(AdReport report);

    void InitializeBannerAds();
    void OnBannerReport(AdReport report);
    /// After an error: drops the banner and loads another at once.
    void ReloadBannerByCallBack();
    void LoadSplashAd();
    void OnSplashReport(AdReport report);

    Video rewarded_, fullScreen_;
    std::shared_ptr<Ad> banner_, splash_;
    bool needShowBanner_ = false;
    bool bannerShowed_ = false;
    bool inLoadingBanner_ = false;
};

}  // namespace hm
