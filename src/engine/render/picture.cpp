/*
 * Converts between image files and pixel arrays through SDL. Both decoders wrap the bytes in a
 * stream, let SDL_image load a surface and copy that into a picture. Any failure on the way ends
 * in an empty result, not an exception.
 */
#include "engine/render/picture.h"

#include <cstring>

#include <SDL_image.h>

namespace hm {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL takes the length as
// an int, hence the upper limit. Empty or oversized input gives a null stream, for which the
// deleter is not run.
StreamPtr Open(std::string_view bytes) {
    const bool usable = !bytes.empty() && bytes.size() <= INT32_MAX;
    return {usable ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr, SDL_RWclose};
}

/// Frees the surface.
std::optional<Picture> ToPicture(SDL_Surface* loaded) {
    // Taking ownership first frees the surface on every return. Loaders report failure with null,
    // which is caught here, so their results can be passed in directly.
    const SurfacePtr original(loaded, SDL_FreeSurface);
    if (!original) return std::nullopt;
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    for (int y = 0; y < picture.height; ++y) {
        // SDL may pad its rows, so they are found by pitch and copied one at a time, while the
        // picture's own rows are packed.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&picture.At(0, y), row, picture.width * sizeof(Color32));
    }
    return picture;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    const StreamPtr stream = Open(bytes);
    if (!stream) return std::nullopt;
    // The format is told from the contents. Each test puts the stream back where it was, so the
    // next test or the loader starts at the beginning.
    if (IMG_isPNG(stream.get())) return ToPicture(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return ToPicture(IMG_LoadJPG_RW(stream.get()));
    if (IMG_isSVG(stream.get())) return ToPicture(IMG_LoadSVG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Picture> Picture::DecodeSvg(std::string_view text, int width, int height) {
    const StreamPtr stream = Open(text);
    return stream ? ToPicture(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

// Sides round down but stay at least 1, and reads past the edge repeat the last row or column. One
// opaque red pixel among three clear ones gives pure red at a quarter of the opacity.
Picture Picture::Halved() const {
    Picture half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Weighted by opacity, so that the colour of transparent pixels does not bleed into the edges.
            Color sum = Colors::clear;
            for (int i = 0; i < 4; ++i) {
                const Color color =
                    At(std::min(2 * x + i % 2, width - 1), std::min(2 * y + i / 2, height - 1)).ToColor();
                sum = sum + color.WithAlpha(1) * color.a;
            }
            // Four fully transparent pixels would mean dividing by zero. The result then keeps the
            // clear fill it was created with.
            if (sum.a > 0) half.At(x, y) = (sum * (1 / sum.a)).WithAlpha(sum.a / 4);
        }
    }
    return half;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and does not free them. The cast is needed because SDL takes
    // a mutable pointer, though saving only reads.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                                width * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace hm
