#pragma once

#include "data/cars/car_data.h"
#include "engine/host/ad_sdk.h"
#include "engine/scene/scene_object.h"
#include "screens/home/lists/ui_item_view.h"
#include "services/ads/ad_type.h"

namespace hm {

class AdProduct;
class Button;
class Image;
class Text;
struct CarData;

/// The car card: it steps through the showroom, and unlocks or chooses the car on display.
class UISongPlayer final : public UIItemView, public IAdRewarded {
public:
    Ref<SceneObject> LockGo;
    Ref<Button> Diamond, Ad, Use;
    Ref<Text> AdNumText;
    Ref<SceneObject> Used;  ///< Its first child is a label.
    Ref<Button> lastButton, nextButton;
    Ref<SceneObject> RecommendCarIcon;
    Ref<Image> PropertyIcon;
    Ref<Text> PropertyText;
    Ref<AdProduct> adProduct;
    Ref<Text> adRewardText;

    void RefreshDisplayCar(const CarPtr& car);
    void ShowRecommendCarIconFunc(bool show);
    void OnAdRewarded(bool rewarded) override;

    void OnEnable() override;
    void Start() override;

private:
    Task ShowCarInUse();
    void ShowLock(const CarData& car);
    void ShowNote(const char* key);
    void DiamondButton();
    void AdButton();
    void UseButton();
    void BuyComplete(const CarPtr& car);
};

}  // namespace hm
