/*
 * Works out which day of a five-day strip is due from a stored date and count, and marks the items
 * to match. Showing the board prepares the items, and hiding it stores today's server date, after
 * which no day is due until the date changes.
 */
#include "screens/home/pages/daily_bonus_wnd.h"

#include "data/remote/time_manager.h"
#include "data/state/game_data_manager.h"
#include "framework/boards/window_manager.h"
#include "services/ads/ad_request.h"

namespace hm {
namespace {

constexpr int cycleDays = 5;

DateTime Today() {
    return TimeManager::Instance()->GetServerLocalTime().Date();
}

}  // namespace

int DailyBonusWnd::GetActiveDay() {
    const std::string stored = GameDataManager::GetString(PrefsType::lastDailyBonusDateString, "");
    // A missing or unreadable date counts as yesterday, so a first visit with count 0 gives day 1.
    const int daysSince = (Today() - DateTime::Parse(stored).value_or(Today().AddDays(-1)).Date()).Days();
    if (daysSince <= 0) return -1;

    const int next = GameDataManager::GetInt(PrefsType::dailyBonusCount, 0) + 1;
    // A count of 2 and a gap of one day give day 3. A count of 5 gives 6, past the cycle, so the
    // count is reset and day 1 returned, as after a longer gap.
    if (daysSince == 1 && next <= cycleDays) return next;
    GameDataManager::SetInt(PrefsType::dailyBonusCount, 0);
    return 1;
}

void DailyBonusWnd::PrepareView() {
    const int activeDay = GetActiveDay();
    for (int day = 1; day <= std::ssize(rewardItems); ++day) {
        rewardItems[day - 1].rewardTag->SetActive(day < activeDay);
        rewardItems[day - 1].activeRewardTag->SetActive(day == activeDay);
    }
}

void DailyBonusWnd::OnHide() {
    GameDataManager::SetString(PrefsType::lastDailyBonusDateString, Today().ToString());
}

void DailyBonusWnd::OnClickAdClaim() {
    GlobalFunc::ShowRewardAd(AdType::DailyDoubleDiamond, this, true);
}

Task DailyBonusWnd::StartAnimClaim() {
    co_await WaitSeconds{1};
    WindowManager::Instance()->SwitchBoard(WndName::level);
}

}  // namespace hm
