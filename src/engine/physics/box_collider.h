#pragma once

#include "engine/physics/oriented_box.h"
#include "engine/scene/component.h"

namespace hm {

/// A box that makes contacts. After each fixed step, when a box that is no trigger begins or ceases to overlap a
/// trigger, the components of both objects get `OnTriggerEnter` or `OnTriggerExit`. A box that is disabled, deactivated
/// or destroyed leaves its contacts without an exit.
class BoxCollider final : public Component {
public:
    Vec3 centre{0};
    Vec3 size{1};
    bool isTrigger = false;

    OrientedBox WorldBox() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hm
