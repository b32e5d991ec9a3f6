#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace hm {

/// Sizes its object to what its text or layout group prefers.
class ContentSizeFitter final : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void Arrange(int axis) override;
    bool SizesItself() const override { return true; }
};

}  // namespace hm
