#pragma once

#include "engine/scene/scene_object.h"
#include "screens/home/garage/color_data.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class Image;
class Text;

/// One colour of the car on display in the garage, with the button that fits its state.
class UIColor final : public Component, public IAdRewarded {
public:
    Ref<Image> ColorImage;
    Ref<Text> ColorName;
    Ref<Button> ClickSelect;
    Ref<SceneObject> ColorClickSelect;  ///< The frame.

    Ref<Button> DiamondButton, AdsButton, UseButton;
    Ref<Text> DiamondText, AdsText;
    Ref<SceneObject> usedImg;

    /// Binds the cell, and frames it if its colour is the chosen one.
    void RefreshSelf(int index, ColorData colors);
    void OnAdRewarded(bool rewarded) override;

    void Start() override;

private:
    void Redraw();
    /// Paints the car in this colour and moves the frame here.
    void ClickUIFunc();
    void UseFunc();
    void DiamondFunc();
    void AdsFunc();
    void BuyComplete();

    int index_ = 0;
    ColorData colors_;
};

}  // namespace hm
