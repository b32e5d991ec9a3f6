#include "driver/run_figures.h"

#include "gameplay/player/player_controller.h"
#include "screens/play/hud/gameplay_wnd.h"

namespace hm {

const RunFigures& LastRun() {
    return Global<RunFigures>();
}

void NoteRunFigures() {
    const auto run = PlayerController::Instance();
    if (!run) return;
    Global<RunFigures>() = {
        .timer = run->timer,
        .score = run->score,
        .combo = run->currentCombe,
        .hits = run->getNodeCount,
        .notes = run->Item1101AllCount,
        // The play board keeps the crowns of the run before until this one begins.
        .crowns = run->timer > 0 ? GameplayWnd::Instance()->showTrophyNumber : 0,
    };
}

}  // namespace hm
