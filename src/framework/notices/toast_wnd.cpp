/*
 * Shows one line of text and fades it out in a coroutine.
 */
#include "framework/notices/toast_wnd.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void ToastWnd::ShowToast(const std::string& content, float time, bool forceShow) {
    Log::Info("测试Toast:{}", content);
    // A forced request sets the flag too, so only the very first call can be swallowed.
    if (!std::exchange(isFirstToast_, true) && !forceShow) return;

    toastContent->SetText(content);
    // Otherwise the earlier fade would go on writing the same alpha.
    fade_.Stop();
    fade_ = StartCoroutine(Fade(time));
}

Task ToastWnd::Fade(float seconds) {
    constexpr int steps = 100;
    for (int left = steps - 1; left >= 0; --left) {
        toastBg->alpha = static_cast<float>(left) / steps;
        co_await WaitSeconds{seconds / steps};
    }
}

}  // namespace hm
