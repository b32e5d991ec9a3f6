#pragma once

#include "engine/scene/component.h"

namespace hm {

/// Hides its object and all below it when it starts, and shows them all again after a while.
class Delay final : public Component {
public:
    void Start() override;

    float delayTime = 1;  ///< Seconds of game time.
};

}  // namespace hm
