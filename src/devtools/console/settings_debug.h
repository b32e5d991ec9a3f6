#pragma once

#include "engine/scene/component.h"

namespace hm {

class Text;

/// Offers to wipe the saved player state after four fingers have rested on the screen for a while.
class SettingsDebug final : public Component {
public:
    /// What `StartCheckingPrefsClear` does: nothing, open the popup, or watch for the fingers.
    enum class Build { Release, Debug, Editor };

    Ref<SceneObject> popupObj;
    Ref<SceneObject> prefsClearedObj;
    Ref<SceneObject> detectLeaks;
    Ref<Text> enableDisableGUIButtonText, detectLeaksButtonText;
    /// While false, the popup can be neither opened nor answered.
    bool allowDebug = false;
    Build build = Build::Release;
    bool disableGUI = false;

    void StartCheckingPrefsClear();
    void StopCheckingPrefsClear() { checking_ = false; }
    void PopupOk();
    void PopupNo();
    void HidePrefsCleared();
    void EnableDisableGUI();
    void EnableDisableDetectLeaks();

    void Start() override;
    void Update() override;

private:
    void Reset(bool checking);
    void ShowPopup(bool show);

    bool checking_ = false;
    double startCheckTime_ = 0;
};

}  // namespace hm
