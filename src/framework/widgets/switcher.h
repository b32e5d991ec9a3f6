/*
 * Keeps one object active and the other inactive according to a flag, applied in `Start` and on
 * each `SetIsOn`; both references must be set by then.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// Shows one of two objects.
class Switcher final : public Component {
public:
    Ref<SceneObject> turnOn;
    Ref<SceneObject> turnOff;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) {
        isOn_ = on;
        SetState();
    }
    void SetState() {
        turnOn->SetActive(isOn_);
        turnOff->SetActive(!isOn_);
    }

    void Start() override { SetState(); }

private:
    bool isOn_ = true;
};

}  // namespace hm
