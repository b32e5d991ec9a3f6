/*
 * Puts a popup in front of the wiping of the saved player state, and keeps two developer switches.
 * Depending on the build, starting the check opens the popup or arms a watch that `Update` runs.
 * Opening the popup ends the watch, and closing it with either answer starts the watch again.
 */
#include "devtools/console/settings_debug.h"

#include "data/state/game_data_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"

namespace hm {
namespace {

constexpr std::size_t fingers = 4;
constexpr double holdSeconds = 3.5;
constexpr double noticeSeconds = 3;

}  // namespace

void SettingsDebug::Start() {
    Reset(false);
}

void SettingsDebug::Reset(bool checking) {
    popupObj->SetActive(false);
    prefsClearedObj->SetActive(false);
    checking_ = checking;
    startCheckTime_ = Time::Now();
}

void SettingsDebug::StartCheckingPrefsClear() {
    if (build == Build::Debug) ShowPopup(true);
    if (build == Build::Editor) Reset(true);
}

void SettingsDebug::Update() {
    if (!checking_ || !allowDebug) return;
    // Each frame with fewer than four touches restarts the wait, so a hold must be unbroken:
    // fingers down from 10 s open the popup once the clock passes 13.5 s. This must precede the
    // comparison, or an old start time could open the popup with no finger down.
    if (Global<Input>().Touches().size() < fingers) startCheckTime_ = Time::Now();
    if (Time::Now() > startCheckTime_ + holdSeconds) ShowPopup(true);
}

void SettingsDebug::ShowPopup(bool show) {
    if (!allowDebug) return;
    popupObj->SetActive(show);
    checking_ = !show;
}

void SettingsDebug::PopupNo() {
    ShowPopup(false);
}

void SettingsDebug::PopupOk() {
    if (!allowDebug) return;
    GameDataManager::PlayerPrefsDeleteAll(true);
    ShowPopup(false);
    prefsClearedObj->SetActive(true);
    Invoke("HidePrefsCleared", noticeSeconds, [this] { HidePrefsCleared(); });
}

void SettingsDebug::HidePrefsCleared() {
    if (allowDebug) prefsClearedObj->SetActive(false);
}

void SettingsDebug::EnableDisableGUI() {
    disableGUI = !disableGUI;
    enableDisableGUIButtonText->SetText(disableGUI ? "GUI: off" : "GUI: on");
}

void SettingsDebug::EnableDisableDetectLeaks() {
    detectLeaks->SetActive(!detectLeaks->IsActive());
    // Read after the switch, so the label names what the next press does, while the GUI label
    // names the present state.
    detectLeaksButtonText->SetText(detectLeaks->IsActive() ? "DISABLE DetectLeaks" : "ENABLE DetectLeaks");
}

}  // namespace hm
