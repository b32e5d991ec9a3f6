#pragma once

#include "data/cars/car_data.h"
#include "engine/scene/scene_object.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class Text;

/// Offers one locked car for an advertisement before a run, while that car stands under the player.
class GamePlayRecommendPanel final : public Component, public IAdRewarded {
public:
    Ref<Text> carname_text, carproperty_text;
    Ref<Button> Continueok_button, Nothanks_button;

    void InitRecommend(CarPtr car);
    void OnAdRewarded(bool rewarded) override;

    void Awake() override;

private:
    void Watch();
    void Decline();
    void Close();

    CarPtr cardata_;
};

}  // namespace hm
