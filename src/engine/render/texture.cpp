/*
 * Gives textures their pixels through a stored function, and keeps an atlas's opacity bytes along
 * with the span of rows written since the renderer last asked.
 */
#include "engine/render/texture.h"

#include <stdexcept>

namespace hm {

TexturePtr Texture::FromPicture(Picture picture) {
    // Read before the capture below moves the picture, as the order in which arguments are
    // evaluated is unspecified.
    const int width = picture.width;
    const int height = picture.height;
    return Deferred(width, height, [picture = std::move(picture)] { return picture; });
}

TexturePtr Texture::Decode(std::string_view bytes) {
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? FromPicture(std::move(*picture)) : nullptr;
}

TexturePtr Texture::Deferred(int width, int height, std::function<Picture()> paint) {
    Texture texture(width, height);
    texture.paint_ = std::move(paint);
    // `std::make_shared` cannot reach the protected constructor, so a finished texture is moved
    // in.
    return std::make_shared<Texture>(std::move(texture));
}

AlphaTexture::AlphaTexture(int width, int height)
    : Texture(width, height), alpha_(static_cast<std::size_t>(width) * height) {}

void AlphaTexture::Write(int x, int y, int width, int height, const std::uint8_t* alpha, int pitch) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_) {
        throw std::out_of_range("the block does not fit the texture");
    }
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(alpha + row * pitch, width, alpha_.begin() + (y + row) * width_ + x);
    }
    // Equal ends mean that nothing has changed. Writing rows 4 to 6 gives 4 and 7; rows 1 and 2
    // then widen it to 1 and 7, with the untouched row 3 inside.
    firstChanged_ = firstChanged_ == endChanged_ ? y : std::min(firstChanged_, y);
    endChanged_ = std::max(endChanged_, y + height);
}

void AlphaTexture::Clear() {
    std::ranges::fill(alpha_, 0);
    firstChanged_ = 0;
    endChanged_ = height_;
}

std::pair<int, int> AlphaTexture::TakeChangedRows() {
    return {std::exchange(firstChanged_, 0), std::exchange(endChanged_, 0)};
}

}  // namespace hm
