/*
 * Registers the drawables and overlays that the passes draw. A drawable knows its slot, which
 * makes removal quick but does not keep the list in order.
 */
#include "engine/render/pipeline/render_world.h"

#include "engine/core/application.h"
#include "engine/render/drawable.h"
#include "engine/render/overlay.h"

namespace hm {

void RenderWorld::Add(Drawable& drawable) {
    drawable.slot_ = drawables_.size();
    drawables_.emplace_back(drawable);
}

void RenderWorld::Remove(Drawable& drawable) {
    // Does nothing for a drawable that its slot does not hold, such as one already removed.
    if (drawable.slot_ >= drawables_.size() || drawables_[drawable.slot_].Get() != &drawable) return;
    // The last one takes over the freed slot.
    if (drawables_.back()) drawables_.back()->slot_ = drawable.slot_;
    std::swap(drawables_[drawable.slot_], drawables_.back());
    drawables_.pop_back();
}

void AddOverlay(const Ref<Overlay>& overlay) {
    // Keeps an overlay from being listed twice; adding it again moves it to the end.
    RemoveOverlay(overlay);
    Global<RenderWorld>().overlays.push_back(overlay);
}

void RemoveOverlay(const Ref<Overlay>& overlay) {
    std::erase_if(Global<RenderWorld>().overlays,
                  [&](const Ref<Overlay>& other) { return !other || other == overlay; });
}

}  // namespace hm
