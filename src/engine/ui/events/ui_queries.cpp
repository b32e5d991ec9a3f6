/*
 * Answers what is visible and what a tap would reach, from the graphics in drawing order. Each
 * query settles the layout first, so that rectangles are current. Tappables and TapPoint share
 * FindPoint, which tries sample points and asks Frontmost what a tap there would really hit; they
 * differ in which hits they accept.
 */
#include "engine/ui/events/ui_queries.h"

#include "engine/core/application.h"
#include "engine/ui/canvas/live_canvases.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_controller.h"

namespace hm::UiQueries {
namespace {

using Graphics = std::vector<BranchGraphic>;

Graphics SettledGraphics() {
    Global<LayoutSystem>().Rebuild();
    return Global<LiveCanvases>().Graphics();
}

Ref<SceneObject> Frontmost(const Graphics& graphics, Vec2 point) {
    // The last one drawn lies in front, hence the walk from the end.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (it->Takes(point)) return it->graphic->Object();
    }
    return {};
}

/// The object that a tap on `hit` is meant for.
Ref<SceneObject> Receiver(const Ref<SceneObject>& hit) {
    // The nearer handler wins, and the click wins on the same object: a slider on a clickable card
    // is the receiver, not the card.
    const Ref<SceneObject> clicked = FindHandler<IPointerClickHandler>(hit);
    const Ref<SceneObject> pressed = FindHandler<IPointerDownHandler>(hit);
    return clicked && (!pressed || clicked->IsWithin(*pressed)) ? clicked : pressed;
}

/// Tries a grid of points on the graphic, from its middle outwards, for one whose hit is `accepted`.
template <class Accepted>
std::optional<Vec2> FindPoint(const Graphics& graphics, const BranchGraphic& graphic, Accepted accepted) {
    static constexpr float fractions[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.04f, 0.96f};
    // Only the part inside the clip can be touched, so the grid is laid over that.
    const Rect area = graphic.graphic->Box().ScreenRect().Intersection(graphic.branch.clip);
    if (area.IsEmpty() || graphic.branch.tint.a <= 0) return std::nullopt;
    for (const float x : fractions) {
        for (const float y : fractions) {
            // Snaps to a pixel centre: from 10 with a width of 30, the fraction 0.04 gives 11.2
            // and so 11.5. In a thin area this may fall outside, so the point is tested again
            // below.
            const Vec2 point = glm::floor(area.min + area.Size() * Vec2(x, y)) + 0.5f;
            if (graphic.Takes(point) && accepted(Frontmost(graphics, point))) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Ref<SceneObject> HitTest(Vec2 point) {
    return Frontmost(SettledGraphics(), point);
}

std::vector<Ref<Text>> VisibleLabels() {
    std::vector<Ref<Text>> labels;
    for (const BranchGraphic& graphic : SettledGraphics()) {
        auto* label = dynamic_cast<Text*>(graphic.graphic);
        if (label && !label->Layout().glyphs.empty() && !graphic.VisibleBounds().IsEmpty()) labels.emplace_back(label);
    }
    return labels;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : VisibleLabels()) texts.push_back(label->VisibleText());
    return texts;
}

std::vector<Tappable> Tappables() {
    std::vector<Tappable> tappables;
    // While events are off nothing reacts to a tap.
    if (!Global<EventSystem>().Enabled()) return tappables;
    const Graphics graphics = SettledGraphics();
    for (const BranchGraphic& graphic : graphics) {
        const Ref<SceneObject> receiver =
            graphic.graphic->raycastTarget ? Receiver(graphic.graphic->Object()) : nullptr;
        // A receiver is listed once, but one whose earlier graphic offered no point is tried again
        // with its next graphic.
        if (!receiver || std::ranges::count(tappables, receiver, &Tappable::object) > 0) continue;
        const Ref<Selectable> control = receiver->Get<Selectable>();
        if (control && !control->IsInteractable()) continue;
        // Compares receivers rather than hits, so a label lying over its own button does not count
        // as covering it.
        const auto point =
            FindPoint(graphics, graphic, [&](const Ref<SceneObject>& hit) { return Receiver(hit) == receiver; });
        if (point) tappables.push_back({receiver, *point});
    }
    return tappables;
}

std::optional<Vec2> TapPoint(const SceneObject& object) {
    // A card that reacts itself is tapped beside the buttons on it.
    for (const Tappable& tappable : Tappables()) {
        if (tappable.object.Get() == &object) return tappable.point;
    }
    // Reached by objects that do not react themselves, such as a plain panel; here a hit on
    // anything within the object will do. The hit is never empty, because the graphic itself takes
    // the point.
    const Graphics graphics = SettledGraphics();
    for (const BranchGraphic& graphic : graphics) {
        if (!graphic.graphic->Object().IsWithin(object)) continue;
        const auto point =
            FindPoint(graphics, graphic, [&](const Ref<SceneObject>& hit) { return hit->IsWithin(object); });
        if (point) return point;
    }
    return std::nullopt;
}

}  // namespace hm::UiQueries
