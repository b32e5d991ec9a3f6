#pragma once

#include "framework/boards/window.h"

namespace hm {

class GuiRectAnim;
class Image;

/// Counts 3, 2, 1 in real time before a run goes on. Without a level, neither operation counts.
class ContinueWnd final : public Window<ContinueWnd> {
public:
    Ref<GuiRectAnim> myTxtAnim;
    Ref<Image> Number;         ///< The digit after a revive.
    Ref<Image> UnpauseNumber;  ///< The digit after a pause.
    int countFrom = 3;

    WndName Name() const override { return WndName::continuePanel; }

    void UnPause();
    /// After a revive; the car grows back meanwhile.
    void StartContinuePanel();
    bool IEIsRunning() const { return countdown_.IsRunning(); }

    void OnApplicationPause(bool paused) override;

private:
    void Restart(Task countdown);
    Task ResumeAfterPause();
    Task ResumeAfterRevive();
    Task CountIn(Ref<Image> image);
    void ShowDigit(int digit, const Ref<Image>& image);
    void ReturnToPlayBoard();

    Coroutine countdown_;
    int nextDigit_ = 0;
};

}  // namespace hm
