#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/picture.h"

namespace hm {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It is plain memory until the renderer first needs it, so it can be made without a
/// graphics context. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Wrap { Clamp, Repeat };

    static TexturePtr FromPicture(Picture picture);
    /// From the bytes of a PNG, JPEG or SVG file; null when they are none of these.
    static TexturePtr Decode(std::string_view bytes);
    /// A texture whose pixels `paint` makes only when they are first needed.
    static TexturePtr Deferred(int width, int height, std::function<Picture()> paint);

    Texture(Texture&&) = default;
    virtual ~Texture() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }

    /// The pixels of a texture made from a picture; an empty picture for the other kinds.
    Picture Pixels() const { return paint_ ? paint_() : Picture(); }

    // Both are read when the texture is first drawn.
    Wrap wrap = Wrap::Clamp;
    /// For surfaces that recede into the distance: blends between sizes, and follows the texture limit.
    bool trilinear = false;
    /// Whether it keeps smaller copies of itself for being drawn smaller than its pixels. One that is never drawn
    /// so can go without: a software renderer samples it at a fraction of the cost.
    bool shrinks = true;

protected:
    Texture(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;

private:
    std::function<Picture()> paint_;
};

/// A white texture with one byte of opacity for each pixel, which may change at any time: a glyph atlas.
class AlphaTexture final : public Texture {
public:
    /// Transparent all over.
    AlphaTexture(int width, int height);

    /// Copies a block whose rows lie `pitch` bytes apart to (x, y) from the top left. Throws when it does not fit.
    void Write(int x, int y, int width, int height, const std::uint8_t* alpha, int pitch);
    void Clear();

    std::span<const std::uint8_t> Alpha() const { return alpha_; }
    /// For the renderer: the first row and the end of the rows that changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    std::vector<std::uint8_t> alpha_;
    int firstChanged_ = 0;
    int endChanged_ = 0;
};

/// A texture that a camera draws into. It is never drawn with more pixels than the screen could show of it.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    void Resize(int width, int height) { width_ = width, height_ = height; }

    /// Samples per pixel: 1 is none, and 0 follows the quality settings.
    int antiAliasing = 0;
    /// Whether it blends neighbouring pixels when it is drawn, which one shown pixel for pixel needs not: a software
    /// renderer samples it at a fraction of the cost without.
    bool smooth = true;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace hm
