// The switcher's colour view.

#include "content/localisation/language_manager.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/item_const_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/scrolling/carousel.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/switcher/car_switcher.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

// The event joins the previewed car's id and the colour's name: car 3 with a colour named red is
// sent as "3_red".
void ReportColor(Event_Type event, int colorId) {
    const std::string name = ItemConstData::GetColorName(std::to_string(colorId));
    AnalyticHelper::FireEvent(event, {{"carid_colorid", fmt::format("{}_{}", PreviewedColors().carId, name)}});
}

}  // namespace

// Follows tempSelectCarid, which testSwitchCarFunc sets once the model stands under the player,
// and not the showroom's selected car.
CarPtr PreviewedCar() {
    return CarDataManager::Instance().GetItem(GameplayWnd::Instance()->tempSelectCarid);
}

const ColorData& PreviewedColors() {
    // A car without an entry makes `at` throw. ReturnFunc asks for the colours of whatever car is
    // in use, so even a car whose colours can't be changed needs an entry.
    return CarShopWnd::Instance()->ColorDataDic.at(GameplayWnd::Instance()->tempSelectCarid);
}

void CarSwitcher::OpenSwitchColor() {
    const ColorData& colors = PreviewedColors();
    // The view is opened before the carousel is set up, so that colours centred from now on are
    // not applied silently.
    ShowView(true);
    // A tap updates only the name and buttons; the car is repainted when the colour is centred.
    // The centring callback looks the colours up again instead of holding the reference above.
    SetUpCarousel(
        *ColorsCarousel, colors.Count(), [this](int index) { SetColorNameAndButtonState(index); },
        [this](int index) {
            RefreshCarColor(PreviewedColors().IdAt(index));
            SetColorNameAndButtonState(index);
        });
    // If the chosen id is not among the car's colours, the first colour is shown.
    const int chosen = colors.IndexOf(colors.ChosenId()).value_or(0);
    ColorsCarousel->SetIndex(chosen);
    SetColorNameAndButtonState(chosen);
}

void CarSwitcher::SetColorNameAndButtonState(int index) {
    const ColorData& colors = PreviewedColors();
    const Actions& actions = colorActions;
    // The use, diamond and ad handlers take their colour from this index, so it must change
    // together with the buttons.
    shownColor_ = index;
    ColorName->SetText(LanguageManager::GetValidatedString(ItemConstData::GetColorName(colors.Color.at(index))));

    // A locked car comes before any state of the colour: the ad button then reads "get", and
    // ColorAdsFunc answers it with the popup for unlocking the car.
    if (!IsAvailable(*PreviewedCar())) {
        ShowAction(actions, actions.ad->Object(), LanguageManager::GetValidatedString("get"));
    } else if (colors.IsUnlocked(index)) {
        ShowAction(actions,
                   colors.IdAt(index) == colors.ChosenId() ? actions.inUse : Ref<SceneObject>(actions.use->Object()));
    } else if (colors.ColorLockType[index] == ColorData::diamondLock) {
        // The price is stored as text and goes onto the button unchanged.
        ShowAction(actions, actions.diamonds->Object(), colors.ColorLockNum[index]);
    } else if (colors.ColorLockType[index] == ColorData::adLock) {
        ShowAction(actions, actions.ad->Object(), AdProgressText(colors.WatchedAds(index), colors.PriceOf(index)));
    } else {
        ShowAction(actions, nullptr);
    }
}

void CarSwitcher::RedrawColors() {
    SetColorNameAndButtonState(shownColor_);
    RedrawCells(*ColorsCarousel);
}

void CarSwitcher::ColorUseCarFunc() {
    const ColorData& colors = PreviewedColors();
    colors.Choose(colors.IdAt(shownColor_));
    // The redraw must follow Choose, since the button and cells compare each colour with the
    // chosen id.
    RedrawColors();
    AnalyticDataHelper::SetClickEquip(
        fmt::format("{}{}", DisplayCarManager::Instance()->currentSelectCarId(), colors.ChosenId()), CurrentPageName());
    // The signal carries the colour's index in the car's list, not its id.
    CarShopWnd::Instance()->SwitchCarColorMaterial.Emit(shownColor_);
}

void CarSwitcher::ColorDiamonFunc() {
    ReportColor(Event_Type::click_changecolor_coin, PreviewedColors().IdAt(shownColor_));
    // ColorBuyComplete runs only when PayForColor succeeds, so a refused payment leaves the colour
    // as it was.
    if (PayForColor(PreviewedColors(), shownColor_, this)) ColorBuyComplete();
}

void CarSwitcher::ColorAdsFunc() {
    if (const CarPtr car = PreviewedCar(); !IsAvailable(*car)) {
        // No ad starts for a locked car. Once the popup has reported to the garage, the
        // ColorRefresh signal connected in Start redraws this view.
        return PopWnd::Instance()->ShowPopWndByCarForCarShop(car, CarShopWnd::Instance());
    }
    WatchAdForColor(PreviewedColors(), shownColor_, "prepare", this);
    ReportColor(Event_Type::click_changecolor_adunlock, PreviewedColors().IdAt(shownColor_));
}

// Finishes both ways of unlocking: a diamond payment calls it directly, a rewarded ad through
// OnAdRewarded. Both rely on shownColor_ still being the colour that was asked for.
void CarSwitcher::ColorBuyComplete() {
    const ColorData& colors = PreviewedColors();
    // Listeners hear of the colour only if AdvanceUnlock returns true; the redraw and repaint
    // below happen in either case.
    if (colors.AdvanceUnlock(shownColor_)) CarShopWnd::Instance()->SwitchCarColorMaterial.Emit(shownColor_);

    const std::string& lock = colors.ColorLockType.at(shownColor_);
    if (lock == ColorData::diamondLock) ReportColor(Event_Type::click_changecolor_coin_success, colors.ChosenId());
    if (lock == ColorData::adLock) ReportColor(Event_Type::click_changecolor_adunlock_succes, colors.ChosenId());
    RedrawColors();
    RefreshCarColor(colors.IdAt(shownColor_));
}

}  // namespace hm
