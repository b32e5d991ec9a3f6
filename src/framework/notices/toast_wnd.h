#pragma once

#include "framework/singletons/scene_instance.h"

namespace hm {

class CanvasGroup;
class Text;

/// One line that fades away, for failures that the player should notice but need not answer.
class ToastWnd final : public Component, public SceneInstance<ToastWnd> {
public:
    Ref<CanvasGroup> toastBg;
    Ref<Text> toastContent;

    /// Shows a text that is already translated and fades it over `time` seconds of game time.
    /// The very first request is swallowed unless it is forced.
    void ShowToast(const std::string& content, float time, bool forceShow = false);

    void Awake() override { BecomeInstance(); }

private:
    Task Fade(float seconds);

    Coroutine fade_;
    bool isFirstToast_ = false;
};

}  // namespace hm
