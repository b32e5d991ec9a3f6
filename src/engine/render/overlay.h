#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace hm {

/// Something flat that is drawn over the cameras' pictures, such as a canvas.
class Overlay {
public:
    /// Overlays that sort alike are drawn in the order they were added.
    virtual Sorting OverlaySorting() const = 0;
    /// Called only for frames that are drawn.
    virtual void DrawOverlay(DrawList& list) = 0;

protected:
    ~Overlay() = default;
};

/// Draws `overlay` in every frame until it is removed or destroyed. Call these from `OnEnable` and `OnDisable`.
void AddOverlay(const Ref<Overlay>& overlay);
void RemoveOverlay(const Ref<Overlay>& overlay);

}  // namespace hm
