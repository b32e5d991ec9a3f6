#pragma once

#include "framework/boards/window.h"

namespace hm {

class GuiRectAnim;

/// The panel with a spinner that covers whatever board is current while the game waits. It never becomes current.
class WaitingWnd final : public Window<WaitingWnd> {
public:
    Ref<GuiRectAnim> loadObjects;

    WndName Name() const override { return WndName::waiting; }

    void Show() override;
    /// Shows the panel and, after a positive game time, calls `callback` and hides it.
    void Show(float waitingTime, std::function<void()> callback);
    void Hide() override;

private:
    Task WaitForClose(float waitingTime, std::function<void()> callback);
};

}  // namespace hm
