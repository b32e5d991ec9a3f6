/*
 * Shows and hides the waiting panel, either on request or for a set time.
 */
#include "framework/notices/waiting_wnd.h"

#include "framework/animation/gui_rect_anim.h"

namespace hm {

void WaitingWnd::Show() {
    loadObjects->Show();
}

void WaitingWnd::Show(float waitingTime, std::function<void()> callback) {
    Show();
    // With zero or less the panel stays until Hide is called, and the callback never runs.
    if (waitingTime > 0) StartCoroutine(WaitForClose(waitingTime, std::move(callback)));
}

void WaitingWnd::Hide() {
    if (loadObjects) loadObjects->Hide();
}

Task WaitingWnd::WaitForClose(float waitingTime, std::function<void()> callback) {
    co_await WaitSeconds{waitingTime};
    // The panel is still up while the callback runs.
    if (callback) callback();
    Hide();
}

}  // namespace hm
