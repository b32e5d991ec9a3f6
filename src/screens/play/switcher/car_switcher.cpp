/*
 * Lets the player preview cars under the player object and equip or unlock them. Centring a cell
 * in the car carousel swaps the model through testSwitchCarFunc, which records the previewed car
 * in the HUD's tempSelectCarid; the name, the action buttons and the purchase handlers then work
 * on that car. The car in use is a separate id kept by the showroom, and closing the switcher
 * returns the preview to it. Both carousels share the set-up and settling code here, and the open
 * view decides whether a callback concerns a car or a colour.
 */
#include "screens/play/switcher/car_switcher.h"

#include "content/audio/sound_effect_manager.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/item_const_data.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/scrolling/carousel.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/home/showroom/switch_car_color.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/switcher/switcher_cells.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

// Stands in for a car id in testSwitchCarFunc, so no car in the data may have the id -1.
constexpr int carInUse = -1;
constexpr float settleSeconds = 0.02f;
constexpr float settleNudge = 5;  // Along the ring, which places its cells wherever its content stands.

void ReportCar(Event_Type event, const CarData& car) {
    AnalyticHelper::FireEvent(event, {{"play_type", 1}, {"car_id", car.CarId}});
}

}  // namespace

void CarSwitcher::Start() {
    OpenSwitchCarBtn->onClick.Connect(this, &CarSwitcher::OpenSwitchCar);
    OpenSwitchColorBtn->onClick.Connect(this, &CarSwitcher::OpenSwitchColor);
    TabColorBtn->onClick.Connect(this, &CarSwitcher::OpenSwitchColor);
    // The car carousel is kept as it was, without a new set-up, so its cells are redrawn to catch
    // up with anything unlocked or chosen meanwhile.
    TabCarBtn->onClick.Connect(this, [this] {
        ShowView(false);
        SetCarNameAndButtonState(*PreviewedCar());
        RedrawCells(*carCarousel);
    });
    ReturnBtn->onClick.Connect(this, &CarSwitcher::ReturnFunc);
    carCarousel->onSlidIn.Connect(this, &CarSwitcher::DelayDrag);
    ColorsCarousel->onSlidIn.Connect(this, &CarSwitcher::DelayDrag);

    carActions.use->onClick.Connect(this, &CarSwitcher::UseCarFunc);
    carActions.diamonds->onClick.Connect(this, &CarSwitcher::DiamondFunc);
    carActions.ad->onClick.Connect(this, &CarSwitcher::ADSFunc);
    colorActions.use->onClick.Connect(this, &CarSwitcher::ColorUseCarFunc);
    colorActions.diamonds->onClick.Connect(this, &CarSwitcher::ColorDiamonFunc);
    colorActions.ad->onClick.Connect(this, &CarSwitcher::ColorAdsFunc);

    // The popup that asks to unlock the car first reports to the garage.
    CarShopWnd::Instance()->ColorRefresh.Connect(this, [this] {
        // While the colour view is closed there is nothing to redraw, and opening it fills the
        // name and buttons anew.
        if (OpenColorHorView->IsActive()) RedrawColors();
    });
}

// Exactly one of the two views is active afterwards. Other methods ask OpenColorHorView which one
// is open, so callers switch the view before they refresh names, buttons or colours.
void CarSwitcher::ShowView(bool colors) {
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(false);
    TopBar->SetActive(true);
    OpenHorView->SetActive(!colors);
    SelectCarGo->SetActive(!colors);
    OpenColorHorView->SetActive(colors);
    SelectColorGo->SetActive(colors);
}

// The items stand twice in a row, so that the ring is never short of cells.
void CarSwitcher::SetUpCarousel(Carousel& carousel, int count, std::function<void(int)> onTap,
                                std::function<void(int)> onCentre) {
    const auto fill = [](const Ref<SceneObject>& cell, int position) {
        // Carousel positions count from 1 while cells and items count from 0, hence the
        // subtraction here and below.
        cell->Get<SwitcherCell>()->RefreshSelf(position - 1);
    };
    // The callback holds a reference to the carousel, so the carousel must outlive it. SetIndex
    // gets the cell's place among the doubled cells, but onTap gets the item: with 5 items,
    // position 7 slides to cell 6 and reports item 6 % 5 = 1.
    carousel.Init(fill, [&carousel, count, onTap](const Ref<SceneObject>&, int position) {
        carousel.SetIndex(position - 1);
        onTap((position - 1) % count);
    });
    carousel.autoCenteredFunc = [count, onCentre](const Ref<SceneObject>&, int position) {
        onCentre((position - 1) % count);
    };
    carousel.mayCentre = [] { return ItemConstData::Run().IsGameScene; };
    carousel.ShowList(2 * count);
}

void CarSwitcher::DelayDrag() {
    StartCoroutine(SettleCells());
}

Task CarSwitcher::SettleCells() {
    co_await WaitSeconds{settleSeconds};
    // The open view is looked up after the wait, so a switch of tabs in between settles the
    // carousel that is now on show.
    OpenColorHorView->IsActive() ? ColorFunc() : testFunc();
}

void CarSwitcher::testFunc() const {
    SetBackCells(*carCarousel, cellsDrop);
}

void CarSwitcher::ColorFunc() const {
    SetBackCells(*ColorsCarousel, cellsDrop);
}

void CarSwitcher::SetBackCells(const Carousel& carousel, float drop) {
    RectTransform& content = RectTransform::Of(carousel.content);
    // Only x is relative to where the content stands; y is set outright. With x at 100 and a drop
    // of 40, the content goes to (95, -40), and each further call moves x by another 5.
    content.SetAnchoredPosition({content.AnchoredPosition().x - settleNudge, -drop});
}

void CarSwitcher::RedrawCells(const Carousel& carousel) {
    for (const auto& cell : carousel.content->GetAllInChildren<SwitcherCell>()) cell->Redraw();
}

void CarSwitcher::ShowAction(const Actions& actions, const Ref<SceneObject>& shown, const std::string& label) {
    // A null `shown` matches no child, so it hides every action; it must then come without a
    // label, since the label is written to the shown object's "Text" child. An empty label leaves
    // the existing text alone.
    for (const auto& action : actions.parent->Children()) action->SetActive(action == shown);
    if (!label.empty()) shown->Find("Text")->Get<Text>()->SetText(label);
}

void CarSwitcher::OpenSwitchCar() {
    AnalyticHelper::FireEvent(Event_Type::click_changecar_btn);
    PlainStore().SetInt("OpenSwitchCar", 1);

    const auto showroom = DisplayCarManager::Instance();
    ShowView(false);
    TabContent->SetActive(true);
    SetUpCarousel(
        *carCarousel, static_cast<int>(showroom->carDatas.size()),
        [](int) { SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::start); },
        [this](int index) { CentreCar(index); });
    // The carousel starts on the car in use, and the name and buttons are filled right away
    // instead of waiting for a cell to be centred.
    carCarousel->SetIndex(showroom->getIndexByCarId(showroom->currentSelectCarId()));
    SetCarNameAndButtonState(*TargetCar());
}

int CarSwitcher::OpenSwitchCarRecord() {
    return PlainStore().GetInt("OpenSwitchCar");
}

void CarSwitcher::ReturnFunc() {
    const auto play = GameplayWnd::Instance();
    play->NeedHideAndShowGoActiveFunc(true);
    // The views are closed before the car and colour are put back, because RefreshCarColor takes a
    // closed colour view as the sign to repaint silently.
    for (const auto& part : {TopBar, TabContent, OpenHorView, OpenColorHorView}) part->SetActive(false);

    const auto showroom = DisplayCarManager::Instance();
    // The model is replaced only if another car is on show. This also sets tempSelectCarid back,
    // so PreviewedColors below yields the colours of the car in use.
    if (play->tempSelectCarid != showroom->currentSelectCarId()) testSwitchCarFunc(carInUse);
    showroom->SyncDisplayCarId();
    RefreshCarColor(PreviewedColors().ChosenId());
}

void CarSwitcher::ColorReturnFunc() {
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(true);
    for (const auto& part : {TopBar, TabContent, OpenColorHorView}) part->SetActive(false);
    RestoreChosenColor();
}

// Repaints only when a colour other than the chosen one of the car in use is on show.
void CarSwitcher::RestoreChosenColor() const {
    const ColorData& colors =
        CarShopWnd::Instance()->ColorDataDic.at(DisplayCarManager::Instance()->currentSelectCarId());
    const int chosen = colors.ChosenId();
    // The count is checked first because it is the divisor. The target may lie in the second copy
    // of the items: with 4 colours, target 6 means colour 2.
    if (colors.Count() > 0 && colors.IdAt(ColorsCarousel->targetIndex % colors.Count()) != chosen)
        RefreshCarColor(chosen);
}

// Puts a car's model under the player, or the car in use for carInUse. Without a player it does
// nothing.
void CarSwitcher::testSwitchCarFunc(int carid) {
    const auto player = PlayerController::Instance();
    if (!player) return;

    const auto showroom = DisplayCarManager::Instance();
    const CarPtr car = CarDataManager::Instance().GetItem(carid == carInUse ? showroom->currentSelectCarId() : carid);
    if (player->car) Log::Info("{}", player->car->Name());  // The model that the preview takes away.
    if (!car || !player->ReplaceCar(*car))
        return Log::Error("怀疑是palyercontroller的问题:{}", player->Object().Name());
    // The id is recorded only after the model was replaced, so on a failure the buttons and
    // purchases keep referring to the car that still stands there.
    GameplayWnd::Instance()->tempSelectCarid = car->CarId;
    // The colour view has its own name and buttons, so the car's are left alone while it is open.
    if (!OpenColorHorView->IsActive()) SetCarNameAndButtonState(*car);
}

void CarSwitcher::RefreshCarColor(int colorid) const {
    const bool silently = !OpenColorHorView->IsActive();
    for (const auto& model : FindComponents<SwitchCarColor>()) model->SwitchCarColorMaterialById(colorid, silently);
}

CarPtr CarSwitcher::TargetCar() const {
    // The target is used without folding it by the number of cars, so it must lie in the first
    // copy of the items, as the index set when opening does.
    return DisplayCarManager::Instance()->carDatas.at(carCarousel->targetIndex);
}

void CarSwitcher::CentreCar(int index) {
    AnalyticDataHelper::SetButtonClick("200", CurrentPageName(), GameManager::Instance()->currentSongId);
    const auto showroom = DisplayCarManager::Instance();
    const CarPtr car = showroom->carDatas.at(index);
    // The swap also refreshes the name and buttons when the car view is open, so only the colour
    // tab is left to update here.
    testSwitchCarFunc(car->CarId);
    showroom->currentCarId = car->CarId;
    RefreshTab(*car);
}

void CarSwitcher::RefreshTab(const CarData& car) {
    TabColorBtn->interactable = car.ChangeColor != 0;
    LockGo->SetActive(car.ChangeColor == 0);
}

void CarSwitcher::SetCarNameAndButtonState(const CarData& car) {
    CarName->SetText(car.Name);
    CarProperty->SetText(SkillText(car));
    // Availability is tested before the lock type, so an unlocked car offers use or shows as in
    // use however it was locked.
    if (IsAvailable(car)) {
        const bool inUse = car.CarId == DisplayCarManager::Instance()->currentSelectCarId();
        return ShowAction(carActions, inUse ? carActions.inUse : Ref<SceneObject>(carActions.use->Object()));
    }
    switch (car.LockType()) {
        case CARLOCKTYPE::DIAMOND:
            return ShowAction(carActions, carActions.diamonds->Object(), std::to_string(car.CarLockNum));
        case CARLOCKTYPE::ADFREE:
            return ShowAction(carActions, carActions.ad->Object(), AdProgressText(car.UnlockNum(), car.CarLockNum));
        // These two locks can't be opened from the switcher, so a note takes the place of a
        // button.
        case CARLOCKTYPE::Guide:
        case CARLOCKTYPE::MILE: return ShowAction(carActions, CarMileTab);
        default: return ShowAction(carActions, nullptr);
    }
}

// The buttons belong to the previewed car, which the carousel's target is ahead of while the ring still turns.

void CarSwitcher::UseCarFunc() {
    const CarPtr car = PreviewedCar();
    const auto showroom = DisplayCarManager::Instance();
    // A locked car, or the one already in use, is left as it is.
    if (!IsAvailable(*car) || car->CarId == showroom->currentSelectCarId()) return;

    showroom->isUseCar = true;
    showroom->SetCurrentSelectCarId(car->CarId);
    RedrawCells(*carCarousel);
    AnalyticDataHelper::SetClickEquip(std::to_string(car->CarId), CurrentPageName());
    // By now carInUse resolves to the newly selected car, so this call also changes its button to
    // the in-use mark.
    testSwitchCarFunc(carInUse);
}

void CarSwitcher::DiamondFunc() {
    const CarPtr car = PreviewedCar();
    ReportCar(Event_Type::click_changecar_coin, *car);
    // The attempt is reported before the payment; a refused payment ends here, with no unlock and
    // no success event.
    if (!PayForCar(car, this)) return;
    BuyComplete(*car);
    ReportCar(Event_Type::click_changecar_coin_success, *car);
}

void CarSwitcher::ADSFunc() {
    // Starting the ad unlocks nothing by itself; the outcome arrives in OnAdRewarded.
    WatchAdForCar(*PreviewedCar(), "prepare", this);
    ReportCar(Event_Type::click_changecar_adunlock, *PreviewedCar());
}

void CarSwitcher::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    // The result carries no item, so the open view tells whether the ad was for a car or for a
    // colour.
    if (OpenHorView->IsActive()) {
        const CarPtr car = PreviewedCar();
        ReportCar(Event_Type::click_changecar_adunlock_success, *car);
        ReportCarAdWatched(*car);
        BuyComplete(*car);
    } else if (OpenColorHorView->IsActive()) {
        ReportColorAdWatched(PreviewedColors(), shownColor_);
        ColorBuyComplete();
    }
}

void CarSwitcher::BuyComplete(const CarData& car) {
    // The preview changes only if the purchase reports completion, but the name, buttons and cells
    // are refreshed either way, so a changed ad count shows too.
    if (CompleteCarPurchase(car)) testSwitchCarFunc(carInUse);
    SetCarNameAndButtonState(car);
    RedrawCells(*carCarousel);
    RefreshTab(car);
}

}  // namespace hm
