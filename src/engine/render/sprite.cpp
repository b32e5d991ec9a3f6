/*
 * Makes shared sprites that cover a whole texture.
 */
#include "engine/render/sprite.h"

namespace hm {

SpritePtr Sprite::Create(TexturePtr texture, std::string name, SpriteBorder border) {
    if (!texture) return nullptr;
    // Taken once: a later `RenderTexture::Resize` does not change the region.
    const Rect whole{Vec2(0), texture->Size()};
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), whole, border});
}

}  // namespace hm
