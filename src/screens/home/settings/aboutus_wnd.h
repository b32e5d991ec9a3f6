#pragma once

#include "framework/boards/window.h"

namespace hm {

class Button;
class Text;

/// Shows the version, and links to the terms of service and the privacy policy.
class AboutusWnd final : public Window<AboutusWnd> {
public:
    Ref<Text> Version;
    Ref<Button> FuWuTiaoKuanBtn;  ///< The terms.
    Ref<Button> YinSiZhengCeBtn;  ///< The privacy policy.

    WndName Name() const override { return WndName::aboutus; }

    void RefreshVersion();

    void Start() override;
};

}  // namespace hm
