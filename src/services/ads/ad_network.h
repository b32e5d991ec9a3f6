/*
 * Defines the interface through which the ads manager drives a network, with defaults that do
 * nothing until a network overrides them.
 */
#pragma once

#include "engine/scene/component.h"

namespace hm {

/// What the advertisement manager needs of one network.
class AdNetwork : public Component {
public:
    enum class BANNER_STATUS { LOADING, LOADED, SHOWED, HIDE, FAILED };

    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;

    bool Inited() const { return initialized_; }

    virtual void init() {}
    // Without an override a video counts as ready, so the manager calls showAdVideo at once and
    // loads nothing first.
    virtual bool isAdVideoAvailable() const { return true; }
    virtual void cacheAdVideo() {}
    virtual void showAdVideo() {}
    virtual bool isInterstitialVideoAvailable() const { return true; }
    virtual void cacheInterstitialVideo() {}
    virtual void showInterstitialVideo() {}
    virtual void loadBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void ShowSplashAD() {}
    virtual void showDebugView() {}

protected:
    // Set by the subclass; AdsManager::Prepare waits until it is true.
    bool initialized_ = false;
};

}  // namespace hm
