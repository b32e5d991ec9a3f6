/*
 * Runs the pressed button's callback and then hides the panel, which clears both callbacks, so
 * `Set` is needed again for the next question; the close button runs neither.
 */
#include "screens/home/settings/setting_tips_wnd.h"

#include "engine/ui/controls/button.h"

namespace hm {

void SettingTipsWnd::Awake() {
    closeBtn->onClick.Connect(this, [this] { Answer(nullptr); });
    cancelBtn->onClick.Connect(this, [this] { Answer(onCancel_); });
    confirmBtn->onClick.Connect(this, [this] { Answer(onConfirm_); });
}

void SettingTipsWnd::Set(std::function<void()> confirm, std::function<void()> cancel) {
    onConfirm_ = std::move(confirm);
    onCancel_ = std::move(cancel);
}

// Taken by value, so a callback that calls `Set` does not destroy itself while it runs.
void SettingTipsWnd::Answer(std::function<void()> callback) {
    if (callback) callback();
    Object().SetActive(false);
}

}  // namespace hm
