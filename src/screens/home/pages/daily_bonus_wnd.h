#pragma once

#include "framework/boards/window.h"
#include "services/ads/ad_type.h"

namespace hm {

/// One day of the daily bonus.
struct UIRewardItem {
    Ref<SceneObject> rewardTag;        ///< Claimed.
    Ref<SceneObject> activeRewardTag;  ///< To be claimed now.
};

/// A strip of five daily rewards. It is switched off: nothing opens it, and its claims grant nothing.
class DailyBonusWnd final : public Window<DailyBonusWnd>, public IAdRewarded {
public:
    std::vector<UIRewardItem> rewardItems;

    WndName Name() const override { return WndName::dailyBonus; }

    static bool CanShowReward() { return false; }
    /// The day that can be claimed, from 1, or -1 for none. A broken streak or a finished cycle starts again.
    static int GetActiveDay();
    void PrepareView();

    void OnClickAdClaim();
    void OnAdRewarded(bool /*rewarded*/) override {}
    /// Goes home after a second.
    Task StartAnimClaim();

private:
    void OnShow() override { PrepareView(); }
    void OnHide() override;
};

}  // namespace hm
