/*
 * Passes each change of the box's rectangle on as onGeometryChanged.
 */
#include "engine/ui/graphics/graphic.h"

namespace hm {

void Graphic::Awake() {
    Box().onRectChanged.Connect(this, [this] { onGeometryChanged.Emit(); });
}

}  // namespace hm
