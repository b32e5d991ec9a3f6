/*
 * Builds the console and the command panel on one shared layer, then connects the counters to the
 * panel.
 */
#include "scenes/tools/developer_panels.h"

#include "devtools/panels/back_door_manager.h"
#include "scenes/home/home_scene.h"
#include "screens/home/bars/counters.h"

namespace hm {

void BuildDeveloperTools(HomeScene& home) {
    const Node layer = Kit::Box(home.popups, "DeveloperTools");
    BuildDebugConsole(home, layer);
    BuildCommandPanel(layer);
    // Inactive counters are included, so those shown later are connected too.
    for (const auto& counter : home.scene.Top().GetAllInChildren<UITrophy>(Inactive::Include)) {
        counter->onDeveloperPanelAsked.ConnectForever(BackDoorManager::OnBloomDebug);
    }
}

}  // namespace hm
