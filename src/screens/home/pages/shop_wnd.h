#pragma once

#include "framework/boards/window.h"

namespace hm {

/// The diamond shop.
class ShopWnd final : public Window<ShopWnd> {
public:
    Ref<SceneObject> scrollerTrans;

    WndName Name() const override { return WndName::shop; }

    /// Glides the content to a local position; a touch stops it where it is.
    Task LerpPosition(Vec3 target);
};

}  // namespace hm
