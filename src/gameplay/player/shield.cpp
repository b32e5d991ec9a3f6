/*
 * Trades a rewarded advertisement for two shields in the current run. One button starts the ad
 * directly, while the other opens a popup and then gives way to the first. The ad is requested
 * with this object as its receiver, so the shields are added when the reward comes back, not at
 * the click.
 */
#include "gameplay/player/shield.h"

#include "content/audio/sound_effect_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/controls/button.h"
#include "gameplay/player/player_controller.h"
#include "screens/home/popups/pop_wnd.h"
#include "services/ads/ad_request.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr int shieldSituation = 5;
constexpr int shieldsPerAd = 2;

void ReportUnlock(bool succeeded) {
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, false, succeeded, shieldSituation, nullptr, "",
                                              CurrentPageName());
}

}  // namespace

void Shield::Start() {
    newuserBtn->onClick.Connect(this, &Shield::PopGetShieldPanel);
    olduserBtn->onClick.Connect(this, &Shield::AdsFunc);
}

void Shield::Init() {
    newuserBtn->Object().SetActive(false);
    olduserBtn->Object().SetActive(true);
    complete->SetActive(false);
}

void Shield::AdsFunc() {
    AnalyticDataHelper::SetButtonClick("202", CurrentPageName());
    AnnounceAd({"prepare", shieldSituation, AdAnalticData::rewarded});
    AnalyticHelper::FireEvent(Event_Type::click_item_btn);
    // The request is reported as not yet succeeded; OnAdRewarded sends a second report once the
    // reward is granted.
    ReportUnlock(false);
    GlobalFunc::ShowRewardAd(AdType::Shield, this, true);
}

void Shield::PopGetShieldPanel() {
    AnalyticHelper::FireEvent(Event_Type::click_item_btn);
    PopWnd::Instance()->ShowShieldPop(this);
    // Stored as soon as the popup has been asked for, whether or not an ad is then watched; Init
    // swaps to the direct button.
    PlainStore().SetInt("GetShield", 1);
    Init();
}

void Shield::OnAdRewarded(bool rewarded) {
    const auto player = PlayerController::Instance();
    // The player may be gone by the time the ad ends. Then nothing is stored, reported or added.
    if (!rewarded || !player) return;
    PlainStore().SetInt("GetShield", 1);
    // With both buttons hidden the offer cannot be taken again until Init brings one back.
    newuserBtn->Object().SetActive(false);
    olduserBtn->Object().SetActive(false);
    complete->SetActive(true);
    ReportUnlock(true);
    AnalyticHelper::FireEvent(Event_Type::click_item_success);
    player->ShieldNumber += shieldsPerAd;
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::cup);
}

}  // namespace hm
