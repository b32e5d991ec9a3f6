#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

class Button;

/// Offers a way back from a load whose files are slow to come.
class LoadingBack final : public Component, public SceneInstance<LoadingBack> {
public:
    Ref<Button> BackBtn;
    float DelayTime = 3;

    void ShowBackBtn();
    /// Also withdraws an offer that is still to come.
    void HideBackBtn();

    void Awake() override;
    void OnEnable() override;

private:
    Task OfferLater();
};

}  // namespace hm
