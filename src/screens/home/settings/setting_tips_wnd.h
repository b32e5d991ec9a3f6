#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

class Button;

/// A panel that asks for a confirmation. Each of its buttons hides it.
class SettingTipsWnd final : public Component {
public:
    Ref<Button> closeBtn, cancelBtn, confirmBtn;

    /// The callbacks hold until the panel is hidden.
    void Set(std::function<void()> confirm, std::function<void()> cancel);

    void Awake() override;
    void OnDisable() override { Set(nullptr, nullptr); }

private:
    void Answer(std::function<void()> callback);

    std::function<void()> onConfirm_, onCancel_;
};

}  // namespace hm
