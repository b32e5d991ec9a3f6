#pragma once

#include "engine/scene/component.h"

namespace hm {

/// Tells the player when the saved state was damaged or cannot be written.
class StorageNotice final : public Component {
public:
    void Start() override;
};

}  // namespace hm
