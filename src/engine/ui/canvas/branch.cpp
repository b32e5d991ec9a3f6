/*
 * Walks the objects under a canvas and lists their live graphics, each with the clip, tint and
 * pointer setting gathered on the way down. `Branch` is passed by value, so what one child's
 * components change does not reach its siblings. `BranchGraphic` later answers from its copy what
 * can be seen and what takes the pointer.
 */
#include "engine/ui/canvas/branch.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {
namespace {

// Half a step of an 8-bit channel; less than this rounds to 0.
constexpr float faintestAlpha = 0.5f / 255;

void ApplyComponents(const SceneObject& object, Branch& branch) {
    // By index, since a component may add the object's rectangle.
    for (size_t i = 0; i < object.ComponentList().size(); ++i) {
        auto* component = dynamic_cast<UiComponent*>(object.ComponentList()[i].get());
        if (component && component->IsLive()) component->AffectBranch(branch);
    }
}

void ApplyAncestors(const SceneObject& object, Branch& branch) {
    if (const Ref<SceneObject> parent = object.Parent()) {
        // Climbs first and applies on the way back, so the topmost object's components act before
        // those nearer by.
        ApplyAncestors(*parent, branch);
        ApplyComponents(*parent, branch);
    }
}

void Collect(const SceneObject& object, Branch branch, std::vector<BranchGraphic>& graphics) {
    ApplyComponents(object, branch);
    if (branch.clip.IsEmpty()) return;
    for (const auto& component : object.ComponentList()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsLive()) graphics.push_back({graphic, branch});
    }
    for (const auto& child : object.ChildList()) {
        if (!child->IsLive()) continue;
        const Ref<Canvas> nested = child->Get<Canvas>();
        // A nested canvas that sorts itself is left to its own `CollectGraphics`, and one that is
        // not live hides its whole branch.
        if (!nested || (nested->IsLive() && !nested->SortsItself())) Collect(*child, branch, graphics);
    }
}

}  // namespace

Rect BranchGraphic::VisibleBounds() const {
    if (branch.tint.a * graphic->color.a < faintestAlpha) return {};
    return ScreenBounds(graphic->Object(), graphic->DrawnRect()).Intersection(branch.clip);
}

bool BranchGraphic::Takes(Vec2 screenPoint) const {
    if (!graphic->raycastTarget || !branch.blocksRaycasts || !branch.clip.Contains(screenPoint)) return false;
    RectTransform& box = graphic->Box();
    // The screen rectangle only bounds a rotated box, so the point is tested in local space too.
    return box.ScreenRect().Contains(screenPoint) && box.LocalRect().Contains(box.ScreenToLocal(screenPoint));
}

void CollectGraphics(Canvas& canvas, std::vector<BranchGraphic>& graphics) {
    Branch branch;
    ApplyAncestors(canvas.Object(), branch);
    // Replaces the clip that the ancestors' masks left, while their tint and pointer setting stay.
    branch.clip = {Vec2(0), Screen::Size()};
    Collect(canvas.Object(), branch, graphics);
}

}  // namespace hm
