#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace hm {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The widths, in pixels of the texture, of the edges that keep their size when a sprite is sliced.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A named part of a texture.
struct Sprite {
    /// The whole texture; null for a null texture.
    static SpritePtr Create(TexturePtr texture, std::string name = {}, SpriteBorder border = {});

    Vec2 Size() const { return region.Size(); }
    /// The texture coordinates of the top left (`min`) and the bottom right (`max`) corner.
    Rect Uv() const { return {region.min / texture->Size(), region.max / texture->Size()}; }

    std::string name;
    TexturePtr texture;
    Rect region;  ///< In pixels from the texture's top left.
    SpriteBorder border;
    Vec2 pivot{0.5f};           ///< From the bottom left, as a fraction of the size.
    float pixelsPerUnit = 100;  ///< Gives its size in the world.
};

}  // namespace hm
