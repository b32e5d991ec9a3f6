/*
 * Draws the card for the car on display and handles its buttons. The arrows go straight to
 * DisplayCarManager, whose signal comes back to RefreshDisplayCar with the new car. That method
 * picks what the card offers: a way to unlock the car, a note that it is in use, or the button to
 * use it. Payment with diamonds and a rewarded ad both finish in BuyComplete. The card keeps no
 * car of its own, so the handlers look it up by the showroom's `currentCarId`.
 */
#include "screens/home/showroom/ui_song_player.h"

#include "content/audio/back_music.h"
#include "content/localisation/localization_text.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/const.h"
#include "data/currency/diamonds_manager.h"
#include "engine/scene/task.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/utility/game_utility.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/showroom/display_car_manager.h"
#include "services/ads/ad_product.h"
#include "services/ads/ad_request.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {
namespace {

CarPtr CarOnDisplay() {
    return CarDataManager::Instance().GetItem(DisplayCarManager::Instance()->currentCarId);
}

}  // namespace

void UISongPlayer::OnEnable() {
    // The card can be enabled while there is no showroom instance, and then it is left as it is.
    if (DisplayCarManager::Instance()) RefreshDisplayCar(CarOnDisplay());
}

void UISongPlayer::Start() {
    const auto diamonds = DiamondsManager::Instance();
    adRewardText->SetText("+" + GameUtility::CommaSeperated(diamonds->diamondsShopValues.adRewardAmount));
    adProduct->onFinishCallback.Connect(diamonds.Get(), &DiamondsManager::AddDiamondsForVideo);

    const auto showroom = DisplayCarManager::Instance();
    showroom->RefreshDisplayCar.Connect(this, &UISongPlayer::RefreshDisplayCar);
    showroom->ShowRecommendCarIcon.Connect(this, &UISongPlayer::ShowRecommendCarIconFunc);
    // The first model appears two frames later, so until then the card and the arrows rely on this
    // id.
    showroom->SyncDisplayCarId();
    lastButton->onClick.Connect(showroom.Get(), &DisplayCarManager::LastDisplayCar);
    nextButton->onClick.Connect(showroom.Get(), &DisplayCarManager::NextDisplayCar);
    Diamond->onClick.Connect(this, &UISongPlayer::DiamondButton);
    Ad->onClick.Connect(this, &UISongPlayer::AdButton);
    Use->onClick.Connect(this, &UISongPlayer::UseButton);
    // The showroom runs it: a new player's card is hidden again before it has had two frames.
    showroom->StartCoroutine(ShowCarInUse());
}

Task UISongPlayer::ShowCarInUse() {
    co_await NextFrame{};
    co_await NextFrame{};
    const auto showroom = DisplayCarManager::Instance();
    // The choice is read after the wait, so a car chosen during those two frames is the one that
    // drives in.
    showroom->DisplayCarById(showroom->currentSelectCarId());
}

void UISongPlayer::ShowRecommendCarIconFunc(bool show) {
    if (RecommendCarIcon) RecommendCarIcon->SetActive(show);
}

void UISongPlayer::RefreshDisplayCar(const CarPtr& car) {
    // Everything goes off first and the branches below turn on what fits. With no car, the lock,
    // the note and the three buttons all stay hidden.
    for (const auto& part : {LockGo, Used}) part->SetActive(false);
    for (const auto& button : {Diamond, Ad, Use}) button->Object().SetActive(false);
    if (!car) return;

    // An open car needs no purchase: showing it is what marks it as unlocked, and this must happen
    // before the check below.
    if (car->LockType() == CARLOCKTYPE::OPEN && car->IsUnLock() != 1) car->SetIsUnLock(1);
    if (car->IsUnLock() != 1) {
        ShowLock(*car);
    } else if (car->CarId == DisplayCarManager::Instance()->currentSelectCarId()) {
        ShowNote("in_use");
    } else {
        Use->Object().SetActive(true);
    }
    // A car with skill type 0 has its icon and text made transparent rather than switched off.
    PropertyIcon->color.a = PropertyText->color.a = car->SkillType == 0 ? 0 : 1;
    PropertyText->SetText(SkillText(*car));
}

void UISongPlayer::ShowLock(const CarData& car) {
    LockGo->SetActive(true);
    // A mileage car gets a note and no button, since it cannot be bought here. A lock type without
    // a case shows the bare lock.
    switch (car.LockType()) {
        case CARLOCKTYPE::MILE: return ShowNote("Mileage_Unlock");
        case CARLOCKTYPE::ADFREE: AdNumText->SetText(CarAdButtonText(car)); return Ad->Object().SetActive(true);
        case CARLOCKTYPE::DIAMOND:
            Diamond->Object().Find("Text")->Get<Text>()->SetText(std::to_string(car.CarLockNum));
            return Diamond->Object().SetActive(true);
        default: return;
    }
}

void UISongPlayer::ShowNote(const char* key) {
    Used->SetActive(true);
    GlobalFunc::SetLanguageKeyByGo(key, Used->Child(0));
}

void UISongPlayer::DiamondButton() {
    // The null check stands before PayForCar, so nothing is charged without a car, and the
    // purchase is completed when PayForCar returns true.
    if (const CarPtr car = CarOnDisplay(); car && PayForCar(car, this)) BuyComplete(car);
}

void UISongPlayer::AdButton() {
    const CarPtr car = CarOnDisplay();
    if (!car) return;
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, false, false, 2, nullptr, std::to_string(car->CarId),
                                              CurrentPageName());
    // The request carries no car, so OnAdRewarded looks up the car on display again.
    RequestRewardAd("main", 1, AdType::UnlockSong, this);
}

void UISongPlayer::OnAdRewarded(bool rewarded) {
    const CarPtr car = CarOnDisplay();
    // An ad that earned no reward changes nothing on the card.
    if (!rewarded || !car) return;
    GlobalFunc::PlaySound(Const::Sound_Unlock);
    ReportCarAdWatched(*car);
    BuyComplete(car);
}

void UISongPlayer::BuyComplete(const CarPtr& car) {
    CompleteCarPurchase(*car);
    RefreshDisplayCar(car);
    // The list is ordered by lock state, so it is sorted once the purchase is complete. The arrows
    // find their place by car id and carry on from the same car at its new index.
    DisplayCarManager::Instance()->SortChangeCarDatas();
}

void UISongPlayer::UseButton() {
    const auto showroom = DisplayCarManager::Instance();
    // The flag has to be up before the next call, which consumes it.
    showroom->isUseCar = true;
    showroom->SetCurrentSelectCarId(showroom->currentCarId);
    // The car stays on its stand, so the showroom sends no refresh signal and the card has to
    // redraw itself to swap the button for the note.
    RefreshDisplayCar(CarOnDisplay());
    AnalyticDataHelper::SetClickEquip(std::to_string(showroom->currentCarId), CurrentPageName());
}

}  // namespace hm
