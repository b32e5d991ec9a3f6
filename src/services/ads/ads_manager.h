#pragma once

#include "framework/singletons/scene_instance.h"
#include "services/ads/ad_network.h"
#include "services/ads/ad_type.h"
#include "services/analytics/event_names.h"

namespace hm {

/// The one way to advertisements. It remembers who asked for a rewarded one, and tells them the outcome.
class AdsManager final : public Component, public FoundInstance<AdsManager> {
public:
    Ref<AdNetwork> mainAdn;
    bool allowBanner = true;
    AdAnalticData adAnalticData;

    /// A new request replaces the receiver of an earlier one. When no advertisement can be had, the player is told
    /// and the receiver is not.
    void ShowRewardAds(AdType type, Ref<IAdRewarded> src, bool wait);
    void ShowInterstitialVideo(AdType type);
    /// The one after a run, unless another has closed or the player has returned within the last two seconds.
    void RequestInterstitialVideo();
    void LoadRewardedAd() { mainAdn->cacheAdVideo(); }
    void LoadInterstitial() { mainAdn->cacheInterstitialVideo(); }

    /// Not before the player's first level has loaded.
    void ShowBanner();
    void HideBanner();
    void LoadBanner();
    AdNetwork::BANNER_STATUS GetBannerStatus() const;
    /// Starts the network afresh.
    void ChangeAdn();
    void ShowDebugView() { mainAdn->showDebugView(); }

    /// False stops the game's clock and all sound, and true lets them run.
    static void ToggleGameActivities(bool isActive);
    /// Sends an event with the present context.
    void Report(Event_DataType event, const std::string& errorCode = {}) const;

    // What the network reports.
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent();
    void InterstitialAdClosedEvent();
    void RewardedVideoClickedEvent() const;
    void InterstitialAdClickedEvent() const;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    Task Prepare(float delay, bool isFirstLoad);
    Task WaitAndRetry();

    Ref<IAdRewarded> source_;
    AdType rewardType_ = AdType::FreeRevive;
    bool isRewarded_ = false;
    Coroutine waiting_;
    double lastInterruption_ = 0;
};

}  // namespace hm
