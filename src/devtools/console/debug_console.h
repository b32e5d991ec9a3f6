#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace hm {

class GuiRectAnim;
class InputField;

/// Asks for one line of text. Its child "RootPanel" slides, and holds the input, "ButtonOk" and "ButtonClose".
class DebugConsole final : public Component {
public:
    using Callback = std::function<void(const std::string& text)>;

    void Show(Callback callback);
    void Hide();
    /// Does nothing while the input is empty.
    void OnClickOk();
    void OnClickClose() { Hide(); }

    void Awake() override;

private:
    Ref<GuiRectAnim> showAnim_;
    Ref<InputField> inputField_;
    Callback onCloseCallback_;
};

}  // namespace hm
