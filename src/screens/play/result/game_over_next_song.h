#pragma once

#include "engine/scene/scene_object.h"
#include "services/ads/ad_type.h"

namespace hm {

class Animator;
class Button;

/// The result board's way to the next song, through an advertisement if that song is locked.
class GameOverNextSong final : public Component, public IAdRewarded {
public:
    Ref<Button> NextBtn;
    Ref<SceneObject> FreeNext, AdNext;
    /// Point new players at the button, until it has been tapped twice.
    std::vector<Ref<SceneObject>> guide;
    Ref<Animator> ani;

    void OnAdRewarded(bool rewarded) override;

    void Start() override;
    void OnEnable() override;

private:
    void OnClick();

    bool isUnLock_ = false;
};

}  // namespace hm
