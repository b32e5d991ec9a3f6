#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {

/// A texture, such as one that a camera renders to, stretched over the rectangle. Without one it draws nothing.
class RawImage final : public Graphic {
public:
    TexturePtr texture;
    Rect uvRect{Vec2(0), Vec2(1)};  ///< The part that is shown, from the picture's bottom left.

    void Draw(Painter& painter) override;
};

}  // namespace hm
