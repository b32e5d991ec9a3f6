/*
 * Ties a canvas to the screen: while enabled it is listed in `LiveCanvases` and as an overlay, and
 * on drawing it collects its graphics and paints those with visible bounds. The root's scale
 * factor, from a `CanvasScaler` or else 1, serves the painter.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas/live_canvases.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/painter.h"

namespace hm {

bool Canvas::IsRoot() const {
    const Ref<SceneObject> parent = Object().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

Ref<Canvas> Canvas::Root() {
    return IsRoot() ? Ref<Canvas>(this) : Object().Parent()->GetInParent<Canvas>()->Root();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Object().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::OnEnable() {
    // Called for its effect: asking for the rectangle fits a root to the screen before anything
    // else uses it.
    Box().LocalRect();
    Global<EventSystem>();
    Global<LiveCanvases>().Add(*this);
    AddOverlay(this);
}

void Canvas::OnDisable() {
    Global<LiveCanvases>().Remove(*this);
    RemoveOverlay(this);
}

Sorting Canvas::OverlaySorting() const {
    return {sortingLayer, sortingOrder};
}

void Canvas::DrawOverlay(DrawList& list) {
    // Any other canvas is drawn as part of the one above it.
    if (!SortsItself()) return;
    std::vector<BranchGraphic> graphics;
    CollectGraphics(*this, graphics);
    Painter painter(list, Root()->ScaleFactor());
    for (const BranchGraphic& graphic : graphics) {
        if (!graphic.VisibleBounds().IsEmpty()) painter.Draw(graphic);
    }
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / referenceResolution;
    // With reference 1080 x 1920 and a screen of 2160 x 1920 the ratios are 2 and 1: matching 0
    // gives 2, matching 0.5 about 1.41, and `expand` lowers either to 1.
    const float matched = std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    return expand ? std::min({matched, ratio.x, ratio.y}) : matched;
}

}  // namespace hm
