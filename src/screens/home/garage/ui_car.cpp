/*
 * Draws one car's cell in the garage and handles its buttons. RefreshMyself derives the whole look
 * from the car's lock state and from two ids in the showroom: currentCarId is the car on display,
 * and currentSelectCarId() the one in use. Buying, by diamonds or advertisement, ends in
 * BuyComplete, whose signal makes all connected cells redraw, this one included.
 */
#include "screens/home/garage/ui_car.h"

#include "content/localisation/localization_text.h"
#include "content/sprites/sprite_manager.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/player/developer_keys.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/showroom/display_car_manager.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {
namespace {

// The button needs a child named "Text" that carries a Text component.
void ShowWithLabel(const Button& button, std::string label) {
    button.Object().Find("Text")->Get<Text>()->SetText(std::move(label));
    button.Object().SetActive(true);
}

}  // namespace

void UICar::Start() {
    LevelIcon->sprite = SpriteManager::GetSprite(cardata->Level);
    CarHead->sprite = SpriteManager::GetSprite(cardata->Model);
    CarName->SetText(cardata->Name);
    // Cover counts from 1: a 2 shows CornerMask[1] alone, and a 0 shows none.
    for (int i = 0; i < std::ssize(CornerMask); ++i) CornerMask[i]->SetActive(i + 1 == cardata->Cover);
    // Stores the flag for a car that is open to everyone, and skips the write when it is set
    // already.
    if (cardata->LockType() == CARLOCKTYPE::OPEN && cardata->IsUnLock() != 1) cardata->SetIsUnLock(1);
    RefreshMyself();

    DisplayCarManager::Instance()->RefreshCarSelect.Connect(this, [this] { CarSelect->SetActive(false); });
    CarShopWnd::Instance()->RefreshShopCar.Connect(this, &UICar::RefreshMyself);
    ClickSelectBtn->onClick.Connect(this, &UICar::TryShowCar);
    UseButton->onClick.Connect(this, &UICar::UseButtonFuc);
    DiamondButton->onClick.Connect(this, &UICar::DiamondButtonFuc);
    // The cell is its own receiver, so the outcome arrives in OnAdRewarded below.
    AdsButton->onClick.Connect(this, [this] { WatchAdForCar(*cardata, "shop", this); });
}

// A developer's key, for checking the list's layout.
void UICar::Update() {
    if (DeveloperKeys::On() && Global<Input>().KeyWentDown(Key{'L'}) && cardata->CarId == 3002) {
        Log::Error("{}:({}, {})", cardata->CarId, Object().Position().x, Object().Position().y);
    }
}

void UICar::RefreshMyself() {
    const auto showroom = DisplayCarManager::Instance();
    // Everything under DownButton is hidden first, because the code below switches on one item at
    // most and never hides the one from an earlier state.
    for (const auto& action : DownButton->Children()) action->SetActive(false);
    CarSelect->SetActive(cardata->CarId == showroom->currentCarId);
    CarLock->SetActive(!IsAvailable(*cardata));
    CarProperty->SetText(SkillText(*cardata));

    if (IsAvailable(*cardata)) {
        // Compares with the car in use, not with the one on display that CarSelect marks above. A
        // car can be looked at without being used.
        cardata->CarId == showroom->currentSelectCarId() ? ShowNote("in_use", 0.7f)
                                                         : UseButton->Object().SetActive(true);
        return;
    }
    switch (cardata->LockType()) {
        case CARLOCKTYPE::DIAMOND: return ShowWithLabel(*DiamondButton, std::to_string(cardata->CarLockNum));
        case CARLOCKTYPE::ADFREE: return ShowWithLabel(*AdsButton, CarAdButtonText(*cardata));
        case CARLOCKTYPE::Guide:
        // An alpha of 0 leaves the backdrop invisible, so only its label is seen.
        case CARLOCKTYPE::MILE: return ShowNote("Mileage_Unlock", 0);
        default: return;
    }
}

void UICar::ShowNote(const char* key, float backdropAlpha) {
    UsedImg->color.a = backdropAlpha;
    UsedImg->Object().SetActive(true);
    GlobalFunc::SetLanguageKeyByGo(key, UsedImg->Object().Child(0));
}

void UICar::TryShowCar() {
    const auto showroom = DisplayCarManager::Instance();
    // Other cells and the board's colour tab take the car on display from this id, so it has to
    // change along with the model.
    showroom->currentCarId = cardata->CarId;
    showroom->DisplayCarById(cardata->CarId);
    MarkAsShown();
}

void UICar::MarkAsShown() {
    // The signal clears the mark on every connected cell, this one too. Setting the own mark first
    // would leave no cell marked.
    DisplayCarManager::Instance()->RefreshCarSelect.Emit();
    CarSelect->SetActive(true);
    const auto shop = CarShopWnd::Instance();
    shop->ScrollIntoView(Object());
    shop->ColorLock->SetActive(cardata->ChangeColor == 0);
}

void UICar::UseButtonFuc() {
    const auto showroom = DisplayCarManager::Instance();
    showroom->isUseCar = true;
    showroom->SetCurrentSelectCarId(cardata->CarId);
    AnalyticDataHelper::SetClickEquip(std::to_string(cardata->CarId), CurrentPageName());
    MarkAsShown();
}

void UICar::DiamondButtonFuc() {
    // True means that the diamonds have been taken, so the unlock must follow at once. If they did
    // not suffice, the popup may still lead to OnAdRewarded.
    if (PayForCar(cardata, this)) BuyComplete();
}

void UICar::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    ReportCarAdWatched(*cardata);
    BuyComplete();
    const auto showroom = DisplayCarManager::Instance();
    // The cells are up to date by now, but the showroom needs its own signal, and only if it is
    // showing this car.
    if (showroom->currentCarId == cardata->CarId) showroom->RefreshDisplayCar.Emit(cardata);
}

void UICar::BuyComplete() {
    // The result is not needed: an advertisement that merely raises the count, say from 1 to 2 of
    // 3, must redraw the cells as well.
    CompleteCarPurchase(*cardata);
    DisplayCarManager::Instance()->SortChangeCarDatas();
    CarShopWnd::Instance()->RefreshShopCar.Emit();
}

}  // namespace hm
