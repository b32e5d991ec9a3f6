/*
 * Ties a board to the window manager: showing asks the manager for a switch, and the manager's
 * signals come back as OnShow and OnHide.
 */
#include "framework/boards/window.h"

#include <strings.h>

#include "framework/animation/board_anim.h"
#include "framework/boards/window_manager.h"

namespace hm {

void IWindow::Awake() {
    if (!initialized) Init();

    const auto manager = WindowManager::Instance();
    // The signals carry a board's id and reach each connected board, hence the comparison with
    // Name().
    manager->OnBoardShow.Connect(this, [this](WndName board) {
        if (board == Name()) OnShow();
    });
    manager->OnBoardHide.Connect(this, [this](WndName board) {
        if (board == Name()) OnHide();
    });
}

void IWindow::Init() {
    if (OnInit()) initialized = true;
}

void IWindow::Show() {
    WindowManager::Instance()->SwitchBoard(Name());
}

void IWindow::Show(float delay) {
    CancelInvoke("Show");
    Invoke("Show", delay, [this] { Show(); });
}

Ref<BoardAnim> IWindow::SelfBoard() const {
    return Object().Get<BoardAnim>();
}

Ref<SceneObject> IWindow::Control(std::string_view name, Inactive inactive) const {
    return Control(name, Object(), inactive);
}

Ref<SceneObject> IWindow::Control(std::string_view name, const Ref<SceneObject>& parent, Inactive inactive) {
    if (!parent) return {};
    return parent->Search(inactive, [name](const SceneObject& object) {
        // The sizes must agree because strncasecmp compares only that many characters: "Content"
        // would otherwise match "ContentBox".
        return object.Name().size() == name.size() && strncasecmp(object.Name().data(), name.data(), name.size()) == 0;
    });
}

}  // namespace hm
