#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hm {

class DebugConsole;
class GuiRectAnim;

/// On the settings board: opens the console when the board asks for it, and runs the console's commands.
class SettingsConsole final : public Component {
public:
    Ref<DebugConsole> debugConsole;
    Ref<GuiRectAnim> debugLanguage;
    Ref<SceneObject> debugFps;

    // Free switches for experiments. The autoplay that drives the car is `GameManager::isAutoDrive`.
    bool isAutoplay = false;
    bool debugEnabledEffects = true;

    void ShowDebugWnd();
    void HandleHide();
    /// Runs "word@argument", where the argument "0" means off and any other on. Other texts do nothing.
    void DebugConsoleListener(const std::string& text);

    void Start() override;
};

}  // namespace hm
