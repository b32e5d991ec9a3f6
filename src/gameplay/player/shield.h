#pragma once

#include "engine/scene/scene_object.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;

/// The play board's offer of two shields for an advertisement, once before each run.
class Shield final : public Component, public IAdRewarded {
public:
    Ref<Button> newuserBtn;  ///< Explains the offer in a popup first.
    Ref<Button> olduserBtn;
    Ref<SceneObject> complete;

    void Init();
    void AdsFunc();
    void PopGetShieldPanel();
    void OnAdRewarded(bool rewarded) override;

    void Start() override;
};

}  // namespace hm
