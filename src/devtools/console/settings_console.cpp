/*
 * Links the settings board to the debug console and turns typed texts into switches. The board's
 * request opens the console with a callback into the command reader, and hiding that board closes
 * the console. `Settings` must sit on the same object, because `Start` fetches it there.
 */
#include "devtools/console/settings_console.h"

#include "devtools/console/debug_console.h"
#include "engine/format/strings.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/boards/window_manager.h"
#include "screens/home/settings/settings.h"

namespace hm {

void SettingsConsole::Start() {
    debugLanguage->HideImmediately();
    debugFps->SetActive(false);
    Object().Get<Settings>()->onDebugConsoleAsked.Connect(this, &SettingsConsole::ShowDebugWnd);
    WindowManager::Instance()->OnBoardHide.Connect(this, [this](WndName board) {
        if (board == WndName::settings) HandleHide();
    });
}

void SettingsConsole::ShowDebugWnd() {
    debugConsole->Show(
        [self = Ref<SettingsConsole>(this)](const std::string& text) { self->DebugConsoleListener(text); });
}

void SettingsConsole::HandleHide() {
    debugConsole->Hide();
}

void SettingsConsole::DebugConsoleListener(const std::string& text) {
    // "fps@0" gives "fps" and "0" and hides the meter, while "fps@1" shows it. A text without the
    // separator has one piece, and must be dropped before `pieces[1]` is read.
    const auto pieces = Split(text, '@');
    if (pieces.size() < 2) return;
    const std::string& word = pieces[0];
    const bool on = pieces[1] != "0";

    if (word == "language") on ? debugLanguage->Show() : debugLanguage->Hide();
    if (word == "auto") isAutoplay = on;
    if (word == "effect") debugEnabledEffects = on;
    if (word == "fps") debugFps->SetActive(on);
}

}  // namespace hm
