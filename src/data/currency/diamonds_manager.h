#pragma once

#include "engine/core/signal.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class Text;

/// Keeps the player's diamonds and crowns. Every write is stored, raised as one of the `DataSignals` and announced as
/// the message "UpdateResource" to "UI".
class DiamondsManager final : public Component, public FoundInstance<DiamondsManager> {
public:
    struct DiamondsShopValues {
        int adRewardAmount = 0;  ///< The diamonds for one rewarded video.
    };

    int Diamonds() const;
    void SetDiamonds(int value);
    /// The crowns of all runs.
    int Trophy() const;
    void SetTrophy(int value);

    bool HasDiamond(int diamonds) const { return Diamonds() >= diamonds; }
    /// Does not check the balance; `GlobalFunc::PayCost` does.
    void CostDiamond(int diamonds) { SetDiamonds(Diamonds() - diamonds); }

    /// To be connected to the finish callback of the button that offers a video for diamonds.
    void AddDiamondsForVideo();
    /// To be connected to that button's click.
    void ButtonBuyForVideo();
    int usedVideoAdsCounter() const;
    void SetUsedVideoAdsCounter(int value);

    void RegisterDiamondUpdate(Ref<const Tracked> owner, Signal<int>::Listener callBack);
    void UnRegisterDiamondUpdate(const Ref<const Tracked>& owner);

    /// Writes both stored balances again, or 0 for one that is missing.
    void AllPlayerPrefsChanged();

    static int GetLevelUnlockPrice(int levelID);
    /// The shop has been shown, which needs nothing of the balances.
    void HandleShow() {}

    void Awake() override;

    /// What a balance reads as while its key is missing, which it is only after a wipe.
    int defaultValue = 1000;
    DiamondsShopValues diamondsShopValues;
    /// Shows the video's reward, if set.
    Ref<Text> adRewardText;

private:
    Signal<int> onDiamondValueUpdate_;
};

enum class ECostType { Free, Star, Gem, ResCoin, Gm };

namespace GlobalFunc {

/// Spends diamonds if the player has enough, and reports the spending. No other kind of cost can be paid.
bool PayCost(ECostType type, int count);

}  // namespace GlobalFunc
}  // namespace hm
