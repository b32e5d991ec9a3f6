/*
 * Collects layout controllers as they are enabled and runs them in the layout phase when something
 * has called Invalidate. Each pass arranges all widths before any heights, parents before
 * children.
 */
#include "engine/ui/layout/layout_controller.h"

#include "engine/core/application.h"

namespace hm {
namespace {

std::pair<int, bool> WorkingOrder(const Ref<LayoutController>& controller) {
    int depth = 0;
    for (Ref<SceneObject> object = controller->Object().Parent(); object; object = object->Parent()) ++depth;
    // False sorts before true, so at equal depth those that size themselves come first.
    return {depth, !controller->SizesItself()};
}

}  // namespace

void LayoutController::OnEnable() {
    Global<LayoutSystem>().Add(*this);
}

LayoutSystem::LayoutSystem() {
    App().At(Phase::Layout).ConnectForever([this] { Rebuild(); });
}

void LayoutSystem::Add(LayoutController& controller) {
    // A controller enabled again may still be listed, as dead entries leave in Rebuild.
    if (std::ranges::count(controllers_, Ref<LayoutController>(controller)) == 0) controllers_.emplace_back(controller);
    Invalidate();
}

// A pass that changes a size calls for another, in which those who depend on that size follow.
void LayoutSystem::Rebuild() {
    constexpr int maxPasses = 3;
    // The flag is cleared before the work, so an Invalidate during a pass asks for the next one.
    for (int pass = 0; pass < maxPasses && std::exchange(stale_, false); ++pass) {
        std::erase_if(controllers_,
                      [](const Ref<LayoutController>& controller) { return !controller || !controller->IsLive(); });
        std::ranges::stable_sort(controllers_, {}, WorkingOrder);
        // Arrange may enable controllers, and Add would then change controllers_ during the loop.
        const std::vector<Ref<LayoutController>> controllers = controllers_;
        for (int axis = 0; axis < 2; ++axis) {
            for (const Ref<LayoutController>& controller : controllers) {
                if (controller) controller->Arrange(axis);
            }
        }
    }
}

}  // namespace hm
