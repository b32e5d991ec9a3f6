/*
 * Small helpers for particle objects that handle timed recycling, a log on stopping, and painting
 * order.
 */
#include "gameplay/effects/particle_helpers.h"

#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/pools/object_pool.h"

namespace hm {

Task CubepsRecyle::RecycleLater() {
    co_await WaitSeconds{3};
    ObjectPool::Recycle(Object());
}

void ParticleRecyle::Awake() {
    Object().Get<ParticleSystem>()->onStopped.Connect(this, [] { Log::Info("粒子停止"); });
}

void ParticleSystemDepth::OnEnable() {
    Object().Get<ParticleSystem>()->sorting = {layer, sortingOrder};
}

void ParticleSystemDepthAuto::Start() {
    const Ref<Canvas> canvas = Object().GetInParent<Canvas>();
    // With no canvas above, the systems keep their own sorting.
    if (!canvas) return;
    const Sorting below = canvas->OverlaySorting();
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) {
        // All of them share one place: a canvas at order 5 puts every system at 6.
        system->sorting = {below.layer, below.order + 1};
    }
}

}  // namespace hm
