#pragma once

#include "data/cars/car_data.h"
#include "engine/scene/scene_object.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class Carousel;
class Text;
struct ColorData;

/// The car that stands under the player, and its colours.
CarPtr PreviewedCar();
const ColorData& PreviewedColors();

/// The play board's two carousels, on which the player tries, unlocks and chooses a car and its colour before a run.
class CarSwitcher final : public Component, public IAdRewarded {
public:
    /// What can be done with the centred item. At most one of the children of `parent` shows.
    struct Actions {
        Ref<SceneObject> parent;
        Ref<Button> use, diamonds, ad;  ///< The last two have the child "Text".
        Ref<SceneObject> inUse;
    };

    Ref<Button> OpenSwitchCarBtn, OpenSwitchColorBtn;
    /// Shown while either view is open; it covers the tap-to-play area.
    Ref<SceneObject> TopBar;
    Ref<Button> ReturnBtn;
    Ref<SceneObject> TabContent;
    Ref<Button> TabCarBtn, TabColorBtn;
    Ref<SceneObject> SelectCarGo, SelectColorGo, LockGo;

    Ref<SceneObject> OpenHorView;  ///< The car view.
    Ref<Carousel> carCarousel;
    Ref<Text> CarName, CarProperty;
    Actions carActions;
    Ref<SceneObject> CarMileTab;  ///< Among the car's actions: the note for a car that is not for sale.

    Ref<SceneObject> OpenColorHorView;  ///< The colour view.
    Ref<Carousel> ColorsCarousel;
    Ref<Text> ColorName;
    Actions colorActions;

    /// How far below its carousel's top edge the parent of each carousel's cells rests.
    float cellsDrop = 0;

    void OpenSwitchCar();
    /// 1 once the player has opened the car switcher.
    static int OpenSwitchCarRecord();
    void OpenSwitchColor();
    /// Closes the switcher, and brings the car in use back in its chosen colour.
    void ReturnFunc();
    /// Closes the colour view alone, and brings back the chosen colour of the car in use.
    void ColorReturnFunc();

    /// A carousel has slid to its target: a moment later, the open view's cells are set back in their place.
    void DelayDrag();
    void testFunc() const;
    void ColorFunc() const;

    void testSwitchCarFunc(int carid);
    void RefreshCarColor(int colorid) const;
    void OnAdRewarded(bool rewarded) override;

    void Start() override;

private:
    void ShowView(bool colors);
    static void SetUpCarousel(Carousel& carousel, int count, std::function<void(int index)> onTap,
                              std::function<void(int index)> onCentre);
    static void RedrawCells(const Carousel& carousel);
    Task SettleCells();
    static void SetBackCells(const Carousel& carousel, float drop);
    static void ShowAction(const Actions& actions, const Ref<SceneObject>& shown, const std::string& label = {});

    void RestoreChosenColor() const;
    CarPtr TargetCar() const;
    void CentreCar(int index);
    void RefreshTab(const CarData& car);
    void SetCarNameAndButtonState(const CarData& car);
    void UseCarFunc();
    void DiamondFunc();
    void ADSFunc();
    void BuyComplete(const CarData& car);

    void SetColorNameAndButtonState(int index);
    void RedrawColors();
    void ColorUseCarFunc();
    void ColorDiamonFunc();
    void ColorAdsFunc();
    void ColorBuyComplete();

    int shownColor_ = 0;  // The index of the colour that the name and the buttons are about.
};

}  // namespace hm
