/*
 * Runs the garage board: it fills the list of cars, switches between the car and colour tabs, and
 * finishes unlocks that popups started. OnInit builds the colour table that the other methods look
 * up by car id. The showroom's currentCarId says which car the colours and the advertisement
 * reward concern. After a change, the board emits signals and the cells redraw themselves from the
 * stored state.
 */
#include "screens/home/garage/car_shop_wnd.h"

#include "data/cars/car_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/garage/ui_car.h"
#include "screens/home/garage/ui_color.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr char redPointKey[] = "needShowRedPoint";
/// From a cell's centre to the list's edge.
constexpr float cellMarginUnits = 211;

CarPtr CarOnDisplay() {
    return CarDataManager::Instance().GetItem(DisplayCarManager::Instance()->currentCarId);
}

}  // namespace

// Before any first frame, since the car models ask for their colours as they start.
bool CarShopWnd::OnInit() {
    // Building an entry also writes the unlock flags of that car's colours to the store.
    for (const CarPtr& car : CarDataManager::Instance().GetAllItem()) ColorDataDic[car->CarId] = ColorData::Of(*car);
    return true;
}

void CarShopWnd::Start() {
    AnalyticHelper::FireEvent(Event_Type::show_ShopWnd, {{"user_new", DataManager::IsFirstPlayInst() == 0}});
    TabCarButton->onClick.Connect(this, &CarShopWnd::SwitchCarPanel);
    TabColorButton->onClick.Connect(this, &CarShopWnd::SwitchCarColorPanel);
    RedPointImg->SetActive(NeedShowRedPoint());
}

void CarShopWnd::OnShow() {
    AnalyticDataHelper::SetPageShow(Event_DataPage::shop);
    // The exchange returns the old flag and leaves it true. The first show therefore creates the
    // cells, and later ones only ask the existing cells to redraw, which avoids a second set.
    std::exchange(GameManager::Instance()->IsLoadedCarShop, true) ? RefreshShopCar.Emit() : CreateCarCells();
    ColorLock->SetActive(false);
    SetNeedShowRedPoint(false);
    ShowView(false);
}

// Still the current board, so the colour is that of the car on display.
void CarShopWnd::OnHide() {
    if (ColorGO->Object().IsActive()) ResetCarColor();
}

void CarShopWnd::CreateCarCells() {
    for (const CarPtr& car : DisplayCarManager::Instance()->carDatas) {
        const auto cell = Instantiate(CarModel, GarageGo->content);
        cell->SetName(car->Model);
        // UICar reads cardata as soon as it starts, so it has to be set right after the cell is
        // created.
        cell->Get<UICar>()->cardata = car;
    }
}

// The active flags of the two lists are the record of which tab is open. The switch methods and
// OnHide read them, so lists and tab marks must change together here.
void CarShopWnd::ShowView(bool colors) {
    CarSelect->SetActive(!colors);
    GarageGo->Object().SetActive(!colors);
    ColorSelect->SetActive(colors);
    ColorGO->Object().SetActive(colors);
}

void CarShopWnd::SwitchCarPanel() {
    if (GarageGo->Object().IsActive()) return;
    // Has to come while the colour tab is being left, since a tapped colour is shown on the models
    // without being stored as the choice.
    ResetCarColor();
    ShowView(false);
}

void CarShopWnd::SwitchCarColorPanel() {
    AnalyticHelper::FireEvent(Event_Type::show_shop_color);
    const CarPtr car = CarOnDisplay();
    // Stays on the cars when no car is found, when the colours are open already, or when the car
    // cannot change colour. The event above is sent even then.
    if (!car || ColorGO->Object().IsActive() || car->ChangeColor == 0) return;

    const ColorData& colors = ColorDataDic.at(car->CarId);
    const Ref<SceneObject> list = ColorGO->content;
    // Cells are reused between cars and added only when too few exist. After a car with 5 colours,
    // one with 3 keeps all 5 cells and the loop below hides the last two.
    while (list->ChildCount() < colors.Count())
        Instantiate(ColorModel, list)->SetName(fmt::format("color{}", list->ChildCount()));
    for (int i = 0; i < list->ChildCount(); ++i) {
        list->Child(i)->SetActive(i < colors.Count());
        if (i < colors.Count()) list->Child(i)->Get<UIColor>()->RefreshSelf(i, colors);
    }
    ShowView(true);
}

// Measures in the list's local space how far the cell sticks out at the top or the bottom. With
// the view's top at 500 and the centre at 400, the top edge is at 611, so the offset drops by 111.
// A cell that sticks out below raises the offset, and one that fits leaves it alone. If both edges
// stick out, the top one wins. The clamp keeps the list within its scroll range.
void CarShopWnd::ScrollIntoView(SceneObject& cell) {
    const Rect view = GarageGo->Box().LocalRect();
    const float y = GarageGo->Box().ScreenToLocal(RectTransform::Of(cell).ScreenRect().Centre()).y;
    const float above = y + cellMarginUnits - view.max.y;
    const float below = view.min.y - (y - cellMarginUnits);
    const float offset = GarageGo->Offset().y + (above > 0 ? -above : std::max(below, 0.0f));
    GarageGo->SetOffset({0, std::clamp(offset, 0.0f, GarageGo->MaxOffset().y)});
}

bool CarShopWnd::NeedShowRedPoint() {
    return PlainStore().GetInt(redPointKey) == 1;
}

void CarShopWnd::SetNeedShowRedPoint(bool show) {
    RedPointImg->SetActive(show);
    PlainStore().SetInt(redPointKey, show ? 1 : 0);
}

int CarShopWnd::CurrentSelectColorId() {
    int carId = DisplayCarManager::Instance()->currentCarId;
    if (const WndName board = WindowManager::Instance()->currentBoard; board != WndName::level && board != Name()) {
        // Reading clears the reward car, so a second call on the same board falls back to the
        // previewed car. Call this once and keep the result if it is needed twice.
        const int rewardCar = std::exchange(GameOverWnd::Instance()->NextCarRewaredCarId, 0);
        carId = rewardCar != 0 ? rewardCar : GameplayWnd::Instance()->tempSelectCarid;
    }
    const auto colors = ColorDataDic.find(carId);
    // A car without an entry in the table gives 0.
    return colors == ColorDataDic.end() ? 0 : colors->second.ChosenId();
}

void CarShopWnd::SetCurrentSelectColorId(int colorId) {
    const bool isCurrent = WindowManager::Instance()->currentBoard == Name();
    // Unlike the lookup above, `at` throws for a car that has no entry.
    ColorDataDic.at(isCurrent ? DisplayCarManager::Instance()->currentCarId : GameplayWnd::Instance()->tempSelectCarid)
        .Choose(colorId);
}

void CarShopWnd::ResetCarColor() {
    GameplayWnd::Instance()->RefreshCarColor(CurrentSelectColorId());
}

void CarShopWnd::BuyComplete(const CarPtr& car, PopType type) {
    const auto showroom = DisplayCarManager::Instance();
    if (type == PopType::recommendCar) {
        // A recommended car unlocks outright, whatever its lock type or advertisement count,
        // whereas the normal case goes through the shared unlock rule.
        car->SetIsUnLock(1);
        DataManager::SetBuyRecommendCarTime(DateTime::Now());
        showroom->SetCurrentSelectCarId(car->CarId);
        PopWnd::Instance()->CloseCarPopup();
        if (WindowManager::Instance()->currentBoard == WndName::gameplay)
            GameplayWnd::Instance()->testSwitchCarFunc(car->CarId);
    } else if (type == PopType::normal) {
        CompleteCarPurchase(*car);
    }
    showroom->SortChangeCarDatas();
    // Comes last so that the cells read the new unlock flag and the new car in use.
    RefreshShopCar.Emit();
}

void CarShopWnd::OnAdRewarded(bool rewarded) {
    const CarPtr car = CarOnDisplay();
    // The reward concerns the car on display at this moment. One that is available already is left
    // as it is, so a late reward neither counts nor selects it again.
    if (!rewarded || !car || IsAvailable(*car)) return;

    // False can mean that more advertisements are needed, not just that the lock type does not
    // fit. In that case the popup stays open and shows the new count, as do the showroom and the
    // cells.
    if (CompleteCarPurchase(*car)) {
        PopWnd::Instance()->CloseCarPopup();
        ColorRefresh.Emit();
    } else if (car->LockType() == CARLOCKTYPE::ADFREE) {
        DisplayCarManager::Instance()->RefreshDisplayCar.Emit(car);
        PopWnd::Instance()->FreshPopWndByCarForCarShop(car);
        RefreshShopCar.Emit();
    }
}

// Works on its own copy of the list, so the caller's list keeps its mileage cars.
std::vector<CarPtr> CarShopWnd::CanNormalLockCardatas(std::vector<CarPtr> cars) {
    std::erase_if(cars, [](const CarPtr& car) { return car->LockType() == CARLOCKTYPE::MILE; });
    return cars;
}

}  // namespace hm
