/*
 * Hands a live camera to the painter, and otherwise draws nothing.
 */
#include "engine/ui/graphics/camera_view.h"

#include "engine/ui/graphics/painter.h"

namespace hm {

void CameraView::Draw(Painter& painter) {
    if (camera && camera->IsLive()) painter.AddCamera(*camera);
}

}  // namespace hm
