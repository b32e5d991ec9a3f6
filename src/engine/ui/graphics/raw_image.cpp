/*
 * Draws the texture as a single quad over the rectangle.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/ui/graphics/painter.h"

namespace hm {

void RawImage::Draw(Painter& painter) {
    if (!texture) return;
    // Turns v over: a full uvRect goes out with v from 1 to 0.
    painter.AddRect(texture.get(), Box().LocalRect(),
                    {{uvRect.min.x, 1 - uvRect.min.y}, {uvRect.max.x, 1 - uvRect.max.y}});
}

}  // namespace hm
