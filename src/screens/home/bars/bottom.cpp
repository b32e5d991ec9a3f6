/*
 * Runs the row of tabs on the home screen. A tap goes to set, which may ask for the day's
 * interstitial, plays the click and then calls Mark. Mark changes only the look, so calling it
 * directly moves the mark without sound or advertisement.
 */
#include "screens/home/bars/bottom.h"

#include "data/state/data_manager.h"
#include "engine/format/date_time.h"
#include "engine/ui/controls/button.h"
#include "gameplay/flow/game_manager.h"
#include "screens/common/sounds.h"
#include "services/ads/ad_request.h"
#include "services/ads/ad_type.h"
#include "services/analytics/analytic_helper.h"
#include "services/analytics/event_names.h"

namespace hm {

void ShowDailyInterstitial() {
    const DateTime last = DataManager::DailyAdShowedTime();
    const DateTime now = DateTime::Now();
    // Goes by the calendar day, not by 24 hours: after one at 23:50, the next is due from
    // midnight.
    if (GameManager::Instance()->isFirstLogin || (last.Day() == now.Day() && last.Month() == now.Month())) return;
    RequestInterstitial("main", 8, AdType::dailySwitchTabOrBottom);
    Log::Info("打开每日插屏广告");
}

void Bottom::Start() {
    // The index is captured by value, so each button keeps its own.
    for (int i = 0; i < std::ssize(itemContent); ++i)
        itemContent[i]->Find("UnSelect")->Get<Button>()->onClick.Connect(this, [this, i] { set(i); });
}

void Bottom::set(int index) const {
    ShowDailyInterstitial();
    if (itemContent[index]->Name() == "Car")
        AnalyticHelper::FireEvent(Event_Type::btn_main_shop, {{"user_new", DataManager::IsFirstPlayInst() == 0}});
    PlayClick();
    Mark(index);
}

// An index that matches no tab, such as -1, leaves all of them unselected.
void Bottom::Mark(int index) const {
    for (int i = 0; i < std::ssize(itemContent); ++i) {
        itemContent[i]->Find("Select")->SetActive(i == index);
        itemContent[i]->Find("UnSelect")->SetActive(i != index);
    }
}

}  // namespace hm
