/*
 * Shows a sliding panel and passes the text typed there to the callback from the last Show. Awake
 * must have run first, because it looks up the panel and connects the buttons. The close button
 * hides the panel without calling back.
 */
#include "devtools/console/debug_console.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/messages/event_trigger_listener.h"

namespace hm {

void DebugConsole::Awake() {
    const auto panel = Object().Find("RootPanel");
    showAnim_ = panel->Get<GuiRectAnim>();
    inputField_ = panel->GetInChildren<InputField>(Inactive::Include);

    const Ref<DebugConsole> self = this;
    EventTriggerListener::Get(panel->Find("ButtonOk"))->onPointerClick = [self](auto&) { self->OnClickOk(); };
    EventTriggerListener::Get(panel->Find("ButtonClose"))->onPointerClick = [self](auto&) { self->OnClickClose(); };
}

void DebugConsole::Show(Callback callback) {
    showAnim_->Show();
    onCloseCallback_ = std::move(callback);
}

void DebugConsole::Hide() {
    showAnim_->Hide();
}

void DebugConsole::OnClickOk() {
    const std::string text = inputField_->GetText();
    if (text.empty()) return;
    Hide();
    // The copy keeps the running function alive if it calls Show, which replaces the member. Hide
    // comes before it, so that it does not undo such a Show.
    if (const Callback callback = onCloseCallback_) callback(text);
}

}  // namespace hm
