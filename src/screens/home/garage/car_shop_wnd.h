#pragma once

#include <map>

#include "data/cars/car_data.h"
#include "framework/boards/window.h"
#include "screens/home/garage/color_data.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class ScrollRect;
enum class PopType;

/// The garage: the player browses, unlocks and chooses cars and their colours. It also keeps the colour table.
class CarShopWnd final : public Window<CarShopWnd>, public IAdRewarded {
public:
    Ref<SceneObject> CarModel;  ///< The template of a car cell.
    Ref<ScrollRect> GarageGo;   ///< The list of cars.
    Ref<SceneObject> ColorModel;
    Ref<ScrollRect> ColorGO;
    Ref<Button> TabCarButton, TabColorButton;
    Ref<SceneObject> CarSelect, ColorSelect;  ///< The marks of the two tabs.
    Ref<SceneObject> ColorLock;               ///< Tells that the car on display has no colours to choose.
    Ref<SceneObject> RedPointImg;             ///< Announces a new car.

    /// By car id.
    std::map<int, ColorData> ColorDataDic;

    /// Every car cell redraws.
    Signal<> RefreshShopCar;
    /// Every colour cell redraws.
    Signal<> ColorRefresh;
    Signal<> HideAllSelectFrame;
    /// Every car model takes the paint at that index.
    Signal<int> SwitchCarColorMaterial;
    /// The same by colour id, and silently if told so.
    Signal<int, bool> SwitchCarColorMaterialByColorId;

    WndName Name() const override { return WndName::carShop; }

    static bool NeedShowRedPoint();
    void SetNeedShowRedPoint(bool show);

    /// The chosen colour of the showroom's car at home and in the garage. Elsewhere it is that of the result board's
    /// reward car, once, and otherwise that of the play board's previewed car.
    int CurrentSelectColorId();
    /// For the showroom's car in the garage, and elsewhere for the previewed car.
    void SetCurrentSelectColorId(int colorId);
    /// Drops a previewed colour from every car model.
    void ResetCarColor();

    void SwitchCarPanel();
    void SwitchCarColorPanel();
    /// Scrolls the list of cars as little as it takes to show the whole cell.
    void ScrollIntoView(SceneObject& cell);

    /// Completes an unlock that a popup has started.
    void BuyComplete(const CarPtr& car, PopType type);
    /// The outcome of an advertisement of the popup that asks to unlock the car first.
    void OnAdRewarded(bool rewarded) override;

    static std::vector<CarPtr> CanNormalLockCardatas(std::vector<CarPtr> cars);

    void Start() override;

private:
    bool OnInit() override;
    void OnShow() override;
    /// Whichever way the player leaves, a colour only previewed does not stay on the car.
    void OnHide() override;
    void ShowView(bool colors);
    void CreateCarCells();
};

}  // namespace hm
