#pragma once

#include "data/cars/car_data.h"
#include "engine/scene/scene_object.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class Image;
class Text;

/// One car in the garage, with the button that fits its state.
class UICar final : public Component, public IAdRewarded {
public:
    CarPtr cardata;

    Ref<Image> LevelIcon, CarHead;
    Ref<Text> CarName, CarProperty;
    Ref<Button> ClickSelectBtn;
    Ref<SceneObject> CarSelect, CarLock;
    std::vector<Ref<SceneObject>> CornerMask;  ///< By `CarData::Cover`, from 1.
    Ref<SceneObject> DownButton;               ///< The parent of the four below.
    Ref<Button> DiamondButton, AdsButton, UseButton;
    Ref<Image> UsedImg;  ///< Its first child is a label.

    void RefreshMyself();
    /// Puts the car in the showroom.
    void TryShowCar();
    void OnAdRewarded(bool rewarded) override;

    void Start() override;
    void Update() override;

private:
    void ShowNote(const char* key, float backdropAlpha);
    void MarkAsShown();
    void UseButtonFuc();
    void DiamondButtonFuc();
    void BuyComplete();
};

}  // namespace hm
