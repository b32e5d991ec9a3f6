#pragma once

#include "framework/boards/window.h"

namespace hm {

class Button;
class GuiRectAnim;
class Text;

/// Offers to resume a paused run or to give it up.
class PauseWnd final : public Window<PauseWnd> {
public:
    Ref<Button> returnButton;
    // The board's own countdown.
    Ref<GuiRectAnim> myTxtAnim;
    Ref<Text> countDownTitle, countDownNum;
    int countFrom = 3;
    bool countdownIsRunning = false;

    WndName Name() const override { return WndName::pause; }

    /// Resumes the run after a countdown in words, in place of the continue board's.
    Task CountDown();

    void Start() override;

private:
    void OnShow() override;
    void OnHide() override;
    void GiveUp();
};

}  // namespace hm
