/*
 * Runs the offer of a locked car from showing its name and skill to the player's answer.
 * InitRecommend must come first with a real car, since the handlers read the one it stores. A
 * watched ad unlocks the car and makes it the car in use; a refusal or a missing reward goes
 * through Decline. Both ways end in Close.
 */
#include "screens/play/hud/game_play_recommend_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "services/ads/ad_request.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {

void GamePlayRecommendPanel::Awake() {
    Continueok_button->onClick.Connect(this, &GamePlayRecommendPanel::Watch);
    Nothanks_button->onClick.Connect(this, &GamePlayRecommendPanel::Decline);
}

void GamePlayRecommendPanel::InitRecommend(CarPtr car) {
    cardata_ = std::move(car);
    AnalyticHelper::FireEvent(Event_Type::show_recommend, {{"car_id", cardata_->CarId}});
    carname_text->SetText(cardata_->Name);
    carproperty_text->SetText(SkillText(*cardata_, ""));
}

void GamePlayRecommendPanel::Watch() {
    AnalyticHelper::FireEvent(Event_Type::click_recommend_btn, {{"car_id", cardata_->CarId}});
    AnalyticDataHelper::SetButtonClick("403", "recommend");
    WatchAdForCar(*cardata_, "recommend", this, AdType::RecommendCar);
}

void GamePlayRecommendPanel::OnAdRewarded(bool rewarded) {
    if (!rewarded || !cardata_) return Decline();

    // The unlock comes before the selection below, because selecting can redisplay the car in the
    // showroom, and the card there reads the lock state as it redraws.
    cardata_->SetIsUnLock(1);
    AnalyticHelper::FireEvent(Event_Type::click_recommend_success, {{"car_id", cardata_->CarId}});
    ReportCarAdWatched(*cardata_);
    GameplayWnd::Instance()->tempSelectCarid = cardata_->CarId;
    DisplayCarManager::Instance()->SetCurrentSelectCarId(cardata_->CarId);
    Close();
}

void GamePlayRecommendPanel::Decline() {
    // The stored choice was not touched by the offer, so it tells which car to put back under the
    // player.
    GameplayWnd::Instance()->testSwitchCarFunc(DisplayCarManager::Instance()->currentSelectCarId());
    Close();
}

void GamePlayRecommendPanel::Close() {
    Object().SetActive(false);
    // Brings back the widgets listed in the board's `NeedHideAndShowGO`.
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(true);
}

}  // namespace hm
