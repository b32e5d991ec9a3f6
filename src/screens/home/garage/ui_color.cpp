/*
 * Draws one colour's cell in the garage and lets the player preview, choose or unlock that colour.
 * The board hands it an index and a ColorData through RefreshSelf, which must happen before any
 * redraw or tap. Redraw then works out the state from the store. Tapping only previews, while
 * using or unlocking stores the choice first and then takes the same path as a tap.
 */
#include "screens/home/garage/ui_color.h"

#include "content/localisation/language_manager.h"
#include "content/sprites/sprite_manager.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/item_const_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {

void UIColor::Start() {
    const auto shop = CarShopWnd::Instance();
    shop->ColorRefresh.Connect(this, &UIColor::Redraw);
    shop->HideAllSelectFrame.Connect(this, [this] { ColorClickSelect->SetActive(false); });
    ClickSelect->onClick.Connect(this, &UIColor::ClickUIFunc);
    UseButton->onClick.Connect(this, &UIColor::UseFunc);
    DiamondButton->onClick.Connect(this, &UIColor::DiamondFunc);
    AdsButton->onClick.Connect(this, &UIColor::AdsFunc);
}

// Cells are reused for other cars, so the selection frame is set anew here. Redraw leaves the
// frame alone, which lets a previewed colour keep it.
void UIColor::RefreshSelf(int index, ColorData colors) {
    index_ = index;
    colors_ = std::move(colors);
    ColorClickSelect->SetActive(colors_.IdAt(index_) == colors_.ChosenId());
    Redraw();
}

void UIColor::Redraw() {
    const std::string& id = colors_.Color.at(index_);
    ColorImage->sprite = SpriteManager::GetSprite(id);
    ColorName->SetText(LanguageManager::GetValidatedString(ItemConstData::GetColorName(id)));

    const bool hasCar = IsAvailable(*CarDataManager::Instance().GetItem(colors_.carId));
    const bool chosen = colors_.IdAt(index_) == colors_.ChosenId();
    // With the car available, the chosen colour shows the used mark, an unlocked one the use
    // button, and a locked one the button for its lock type.
    const bool forSale = hasCar && !chosen && !colors_.IsUnlocked(index_);
    const std::string& lock = colors_.ColorLockType.at(index_);
    const int price = colors_.PriceOf(index_);

    usedImg->SetActive(hasCar && chosen);
    UseButton->Object().SetActive(hasCar && !chosen && !forSale);
    DiamondButton->Object().SetActive(forSale && lock == ColorData::diamondLock);
    // Without the car, every colour offers the advertisement button, which then leads to unlocking
    // the car itself.
    AdsButton->Object().SetActive(!hasCar || (forSale && lock == ColorData::adLock));
    DiamondText->SetText(std::to_string(price));
    // A price of 3 with one advertisement watched reads "1/3". A single advertisement, or a car
    // not yet available, reads as the translated "get".
    AdsText->SetText(hasCar && price != 1 ? fmt::format("{}/{}", colors_.WatchedAds(index_), price)
                                          : LanguageManager::GetValidatedString("get"));
}

void UIColor::ClickUIFunc() {
    const auto shop = CarShopWnd::Instance();
    shop->ColorRefresh.Emit();
    shop->SwitchCarColorMaterial.Emit(index_);
    // Hides the frames of all connected cells, this one included, so the own frame has to be shown
    // afterwards.
    shop->HideAllSelectFrame.Emit();
    ColorClickSelect->SetActive(true);
}

void UIColor::UseFunc() {
    // Stored before the redraw that ClickUIFunc sets off. Otherwise the cells would still mark the
    // previous colour as used.
    colors_.Choose(colors_.IdAt(index_));
    ClickUIFunc();
    AnalyticDataHelper::SetClickEquip(
        fmt::format("{}{}", DisplayCarManager::Instance()->currentSelectCarId(), colors_.IdAt(index_)),
        CurrentPageName());
}

void UIColor::DiamondFunc() {
    if (PayForColor(colors_, index_, this)) BuyComplete();
}

void UIColor::AdsFunc() {
    const CarPtr car = CarDataManager::Instance().GetItem(colors_.carId);
    // The receiver is the board, not this cell, because the reward then counts towards the car and
    // not the colour.
    if (!IsAvailable(*car)) return PopWnd::Instance()->ShowPopWndByCarForCarShop(car, CarShopWnd::Instance());
    WatchAdForColor(colors_, index_, "shop", this);
}

void UIColor::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    ReportColorAdWatched(colors_, index_);
    BuyComplete();
    // ClickUIFunc has redrawn only the colour cells, so the car cells get their own signal.
    CarShopWnd::Instance()->RefreshShopCar.Emit();
}

void UIColor::BuyComplete() {
    // An unlock also makes the colour the chosen one. If more advertisements are needed, the
    // redraw shows the new count and the colour stays a preview.
    colors_.AdvanceUnlock(index_);
    ClickUIFunc();
}

}  // namespace hm
