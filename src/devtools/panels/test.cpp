/*
 * Opens the super-setting panel together with the developer keys, and connects the button that
 * clears the game data.
 */
#include "devtools/panels/test.h"

#include "content/localisation/language_manager.h"
#include "data/state/game_data_manager.h"
#include "devtools/panels/back_door_manager.h"
#include "engine/ui/controls/button.h"
#include "gameplay/player/developer_keys.h"

namespace hm {

void test::Start() {
    celaralladata->onClick.Connect(this, GameDataManager::ClearData);
}

void test::showSuperSettingPanel() {
    superSetting->SetActive(true);
    DeveloperKeys::TurnOn();
    // Comes after the activation, as the command panel sits inside `superSetting`.
    if (const auto panel = BackDoorManager::Instance()) panel->Initialize();
}

void test::testLanguageKey() const {
    LanguageManager::GetValidatedString(key);
}

}  // namespace hm
