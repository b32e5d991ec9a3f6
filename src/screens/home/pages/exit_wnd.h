#pragma once

#include "framework/boards/window.h"

namespace hm {

/// Asks whether to leave the game.
class ExitWnd final : public Window<ExitWnd> {
public:
    WndName Name() const override { return WndName::exit; }

    void OnClickExitGameYes();
    void OnClickExitGameNo();
};

}  // namespace hm
