#pragma once

#include "engine/ui/controls/button.h"
#include "services/ads/ads_manager.h"

namespace hm {

/// On a button: a tap shows a rewarded advertisement, and watching it to its end raises `onFinishCallback`.
class AdProduct final : public Component, public IAdRewarded {
public:
    AdType requestType = AdType::FreeDiamonds;
    Signal<AdType> onFinishCallback;

    void Start() override {
        Object().Get<Button>()->onClick.Connect(this, [this] {
            if (const auto ads = AdsManager::Instance()) ads->ShowRewardAds(requestType, this, true);
        });
    }

    void OnAdRewarded(bool rewarded) override {
        if (rewarded) onFinishCallback.Emit(requestType);
    }
};

}  // namespace hm
