#include "framework/timing/delay.h"

#include "engine/scene/scene_object.h"

namespace hm {
namespace {

void SetTreeActive(SceneObject& object, bool active) {
    for (const auto& child : object.Children()) {
        if (child) SetTreeActive(*child, active);
    }
    object.SetActive(active);
}

}  // namespace

void Delay::Start() {
    SetTreeActive(Object(), false);
    Invoke("Show", delayTime, [this] { SetTreeActive(Object(), true); });
}

}  // namespace hm
