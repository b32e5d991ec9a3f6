#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// On a touch blocker: hides it again after a while, so that it can never lock the player out.
class UIClickMask final : public Component {
public:
    float MaxDelayTime = 6;

    void DisActive() { Object().SetActive(false); }

    void OnEnable() override {
        Invoke("DisActive", MaxDelayTime, [this] { DisActive(); });
    }
};

}  // namespace hm
