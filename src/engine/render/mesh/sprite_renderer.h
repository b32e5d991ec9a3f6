#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace hm {

/// Draws a sprite in its object's xy plane. It needs no material.
class SpriteRenderer final : public Drawable {
public:
    void Submit(DrawQueue& queue) override;

    SpritePtr sprite;
    Color color;
};

}  // namespace hm
