/*
 * Carries out payments and advertisement requests for cars and colours, and reports each step to
 * analytics. A payment is settled at once, and the caller completes the unlock when it gets true.
 * An advertisement ends later in the receiver's OnAdRewarded, which reports it as watched and then
 * applies the unlock rule.
 */
#include "screens/home/garage/purchases.h"

#include "data/currency/diamonds_manager.h"
#include "framework/boards/window_manager.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/color_data.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "services/ads/ad_request.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {
namespace {

constexpr int carSituation = 2;
constexpr int colorSituation = 3;

void Report(UnlockType type, bool succeeded, int situation, const std::string& item) {
    AnalyticDataHelper::SetCoinlockAndAdvlock(type, false, succeeded, situation, nullptr, item, CurrentPageName());
}

bool Pay(int price, int situation, const std::string& item) {
    // The attempt is reported before the outcome is known. A successful payment thus gives two
    // reports, and one that fails gives only the first.
    Report(UnlockType::COIN, false, situation, item);
    const bool paid = GlobalFunc::PayCost(ECostType::Gem, price);
    paid ? Report(UnlockType::COIN, true, situation, item) : Log::Error("美金不足");
    return paid;
}

}  // namespace

bool PayForCar(const CarPtr& car, const Ref<IAdRewarded>& receiver) {
    // False has two meanings for the caller: nothing was due, or the player could not pay. Only
    // the second opens the popup.
    if (IsAvailable(*car)) return false;
    if (Pay(car->CarLockNum, carSituation, std::to_string(car->CarId))) return true;
    PopWnd::Instance()->ShowPopWndInsufficient(car, receiver);
    return false;
}

bool PayForColor(const ColorData& colors, int index, const Ref<IAdRewarded>& receiver) {
    if (colors.IsUnlocked(index)) return false;
    if (Pay(colors.PriceOf(index), colorSituation, colors.ItemOf(index))) return true;
    PopWnd::Instance()->ShowPopWndInsufficient(colors, index, receiver);
    return false;
}

void WatchAdForCar(const CarData& car, const std::string& page, const Ref<IAdRewarded>& receiver, AdType type) {
    // Reports the start only. The receiver has to call ReportCarAdWatched for the matching
    // success.
    Report(UnlockType::ADV, false, carSituation, std::to_string(car.CarId));
    RequestRewardAd(page, carSituation, type, receiver);
}

void WatchAdForColor(const ColorData& colors, int index, const std::string& page, const Ref<IAdRewarded>& receiver) {
    Report(UnlockType::ADV, false, colorSituation, colors.ItemOf(index));
    RequestRewardAd(page, colorSituation, AdType::UnlockSong, receiver);
}

void ReportCarAdWatched(const CarData& car) {
    Report(UnlockType::ADV, true, carSituation, std::to_string(car.CarId));
}

void ReportColorAdWatched(const ColorData& colors, int index) {
    Report(UnlockType::ADV, true, colorSituation, colors.ItemOf(index));
}

bool CompleteCarPurchase(const CarData& car) {
    // A car that is still counting advertisements stops here, so the car in use changes only after
    // a real unlock.
    if (!AdvanceCarUnlock(car)) return false;
    DisplayCarManager::Instance()->SetCurrentSelectCarId(car.CarId);
    return true;
}

}  // namespace hm
