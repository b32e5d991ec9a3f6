/*
 * Lists the enabled canvases, refits them in each `Phase::LateUpdate`, and on request joins the
 * graphics of those that sort themselves into one list.
 */
#include "engine/ui/canvas/live_canvases.h"

#include "engine/core/application.h"
#include "engine/ui/canvas/canvas.h"

namespace hm {

LiveCanvases::LiveCanvases() {
    App().At(Phase::LateUpdate).ConnectForever([this] { FitToScreen(); });
}

void LiveCanvases::Add(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

void LiveCanvases::Remove(Canvas& canvas) {
    std::erase(canvases_, Ref<Canvas>(canvas));
}

std::vector<BranchGraphic> LiveCanvases::Graphics() const {
    std::vector<Ref<Canvas>> sorted = canvases_;
    // A canvas that does not sort itself would list its graphics twice, as the canvas above
    // already collects them.
    std::erase_if(sorted, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->SortsItself(); });
    // Stable, so canvases of equal sorting keep the order in which they were added.
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->OverlaySorting(); });
    std::vector<BranchGraphic> graphics;
    for (const Ref<Canvas>& canvas : sorted) CollectGraphics(*canvas, graphics);
    return graphics;
}

// Asking for a root's rectangle is what fits it, and with it all below it.
void LiveCanvases::FitToScreen() const {
    // Iterates over a copy, since fitting emits `onRectChanged`, whose handlers may enable or
    // disable canvases.
    for (const Ref<Canvas>& canvas : std::vector(canvases_)) {
        if (canvas) canvas->Box().LocalRect();
    }
}

}  // namespace hm
