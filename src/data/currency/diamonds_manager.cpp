/*
 * Reads and writes the two balances through `GameDataManager`, with no copy held in the component.
 * Changes to diamonds, whether earned, spent or reset, pass through `SetDiamonds`, which stores
 * the value and then tells the listeners. `PayCost` puts a balance check in front of that path for
 * callers that want to spend.
 */
#include "data/currency/diamonds_manager.h"

#include "data/data_signals.h"
#include "data/state/game_data_manager.h"
#include "engine/ui/graphics/text.h"
#include "framework/messages/message_types.h"
#include "framework/utility/game_utility.h"

namespace hm {
namespace {

constexpr std::string_view usedVideosKey = "usedDiamondsVideoAdsCounter";

void AnnounceBalances() {
    GlobalFunc::SendMessage({}, "UI", EMessageType::UpdateResource);
}

}  // namespace

void DiamondsManager::Awake() {
    // After a log out has wiped the stored values, the same method writes both balances anew.
    GameDataManager::DeletePrefsAfterLogOut().Connect(this, &DiamondsManager::AllPlayerPrefsChanged);
    // Writing them back is what makes a new player start with nothing rather than with `defaultValue`.
    AllPlayerPrefsChanged();
    // The label is filled once here, so a later change of the amount does not reach it.
    if (adRewardText) adRewardText->SetText("+" + GameUtility::CommaSeperated(diamondsShopValues.adRewardAmount));
}

int DiamondsManager::Diamonds() const {
    return GameDataManager::GetInt(PrefsType::diamonds, defaultValue);
}

// Stores first, so that a listener that reads `Diamonds()` gets the new balance. The value is not
// clamped.
void DiamondsManager::SetDiamonds(int value) {
    GameDataManager::SetInt(PrefsType::diamonds, value);
    onDiamondValueUpdate_.Emit(value);
    DataSignals::Instance().DiamondsSet.Emit(value);
    AnnounceBalances();
}

int DiamondsManager::Trophy() const {
    return GameDataManager::GetInt(PrefsType::trophy, defaultValue);
}

void DiamondsManager::SetTrophy(int value) {
    // The signal comes before the write here, unlike in `SetDiamonds`, so listeners should use the
    // value they are passed.
    DataSignals::Instance().CrownsSet.Emit(value);
    GameDataManager::SetInt(PrefsType::trophy, value);
    AnnounceBalances();
}

void DiamondsManager::AddDiamondsForVideo() {
    // Counted before the diamonds are paid, so the counter is up to date when the balance
    // listeners are told.
    SetUsedVideoAdsCounter(usedVideoAdsCounter() + 1);
    SetDiamonds(Diamonds() + diamondsShopValues.adRewardAmount);
}

void DiamondsManager::ButtonBuyForVideo() {
    DataSignals::Instance().BuyForVideoPressed.Emit();
}

int DiamondsManager::usedVideoAdsCounter() const {
    return GameDataManager::PlayerPrefsGetInt(usedVideosKey);
}

void DiamondsManager::SetUsedVideoAdsCounter(int value) {
    GameDataManager::PlayerPrefsSetInt(usedVideosKey, value);
}

void DiamondsManager::RegisterDiamondUpdate(Ref<const Tracked> owner, Signal<int>::Listener callBack) {
    onDiamondValueUpdate_.Connect(std::move(owner), std::move(callBack));
}

void DiamondsManager::UnRegisterDiamondUpdate(const Ref<const Tracked>& owner) {
    onDiamondValueUpdate_.Disconnect(owner);
}

void DiamondsManager::AllPlayerPrefsChanged() {
    // The fallback is 0 and not `defaultValue`: a missing key is stored as 0, and `Diamonds()`
    // then no longer reads as 1000.
    SetDiamonds(GameDataManager::GetInt(PrefsType::diamonds, 0));
    SetTrophy(GameDataManager::GetInt(PrefsType::trophy, 0));
}

int DiamondsManager::GetLevelUnlockPrice(int levelID) {
    constexpr int levelsPerPrice = 4;
    constexpr int priceStep = 10;
    // The integer division must come first to give steps: indices 0 to 3 cost 0, 4 to 7 cost 10,
    // and index 9 gives 9 / 4 * 10 = 20.
    return GameDataManager::GetLevelIndexWithLevelID(levelID) / levelsPerPrice * priceStep;
}

// With 30 diamonds, a cost of 40 returns false and leaves 30, while a cost of 30 passes and leaves
// 0.
bool GlobalFunc::PayCost(ECostType type, int count) {
    if (type != ECostType::Gem) return false;

    const Ref<DiamondsManager> purse = DiamondsManager::Instance();
    if (!purse->HasDiamond(count)) return false;  // Nothing was spent, so there is nothing to report.

    purse->CostDiamond(count);
    DataSignals::Instance().CostReported.Emit("cost_item_gem", 1, count);
    AnnounceBalances();
    return true;
}

}  // namespace hm
