#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {

/// A sprite stretched over the rectangle; without a sprite, a plain colour.
class Image : public Graphic {
public:
    enum class Type {
        Simple,
        Sliced,  ///< The sprite's borders keep their size; they shrink evenly where they do not fit.
        Filled,  ///< Only a part is drawn. A sprite with borders is sliced as well.
    };
    /// From the left, from the bottom, or around the centre from the top.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float borderScale = 1;  ///< Units to one pixel of the sprite's borders.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  ///< Read as clamped to 0..1.
    bool fillClockwise = true;

    void Draw(Painter& painter) override;
};

}  // namespace hm
