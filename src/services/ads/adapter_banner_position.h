#pragma once

#include "engine/core/application.h"
#include "engine/host/device.h"
#include "engine/ui/canvas/rect_transform.h"

namespace hm {

/// Lifts an element near the bottom edge clear of a system bar, on a device that has one.
class AdapterBannerPosition final : public Component {
public:
    void Start() override {
        const int unsafePixels = Global<Device>().unsafeBottomPixels;
        Log::Info("测试适配.safeArea.y{}", unsafePixels);
        RectTransform& rect = RectTransform::Of(Object());
        if (unsafePixels > 0) rect.SetOffsets({0, 120}, rect.OffsetMax());
    }
};

}  // namespace hm
