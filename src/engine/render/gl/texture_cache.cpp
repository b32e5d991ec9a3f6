/*
 * Keeps one entry per texture, keyed by address, and creates or refreshes its GL side when the
 * texture is bound. An entry holds either uploaded pixels, a surface that a camera draws into, or
 * for a while both, in which case the surface wins. Ordinary pictures are uploaded once, while
 * alpha textures send their changed rows again at later binds. Entries hold their textures weakly,
 * so the cache keeps none alive, and stale entries go in a sweep or when their address is reused.
 */
#include "engine/render/gl/texture_cache.h"

#include <bit>

#include "engine/core/screen.h"
#include "engine/render/quality_settings.h"

namespace hm {
namespace {

/// The texture limit leaves smaller pictures alone: it would save little and blur much.
constexpr std::size_t largePicturePixels = 256 * 256;

// Adding 127 before the division rounds to the nearest value: red 200 at alpha 128 gives (25600 +
// 127) / 255 = 100. Alpha itself is left as it is.
void Premultiply(Picture& picture) {
    for (Color32& pixel : picture.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
}

/// The next smaller size of a premultiplied picture.
Picture NextMipmap(const Picture& picture) {
    // Halving rounds down but stops at 1, which is how GL sizes the levels of a texture, so each
    // result fits the level it is uploaded to. A picture of 5 by 1 becomes 2 by 1.
    Picture half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // When the height is 1 there is no second row, so the first is counted twice. The same
        // goes for columns below.
        const int below = std::min(2 * y + 1, picture.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, picture.width - 1);
            const Color32 four[] = {picture.At(2 * x, 2 * y), picture.At(right, 2 * y), picture.At(2 * x, below),
                                    picture.At(right, below)};
            // A plain mean is right here because the colours are already multiplied by alpha. The
            // added 2 rounds to nearest.
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
                half.At(x, y).*channel =
                    (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4;
        }
    }
    return half;
}

void UploadPicture(const Texture& texture) {
    Picture picture = texture.Pixels();
    const int halvings = texture.trilinear ? Global<QualitySettings>().masterTextureLimit : 0;
    // With a limit of 3, a picture of 1024 by 1024 is halved twice, to 256 by 256, and then stops
    // because it is no longer above the threshold. This must come before premultiplying, since
    // Halved expects straight alpha.
    for (int i = 0; i < halvings && picture.pixels.size() > largePicturePixels; ++i) picture = picture.Halved();
    Premultiply(picture);

    // A software renderer would allocate the texture twice for glGenerateMipmap, and compile a program for it.
    const int levels =
        texture.shrinks ? std::bit_width(static_cast<unsigned>(std::max(picture.width, picture.height))) : 1;
    // The storage is fixed in size from here on, so all levels are counted beforehand. A longer
    // side of 300 has bit width 9, for 300, 150, 75, 37, 18, 9, 4, 2 and 1.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, picture.width, picture.height);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) picture = NextMipmap(picture);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.pixels.data());
    }
    const GLenum shrinking = !texture.shrinks    ? GL_LINEAR
                             : texture.trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                 : GL_LINEAR_MIPMAP_NEAREST;
    SetSampling(shrinking, texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void UploadAlpha(AlphaTexture& texture, bool isNew) {
    // The changed rows are a half-open range. For a new texture the range is replaced by the full
    // height below, since its storage has no contents yet.
    auto [first, end] = texture.TakeChangedRows();
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.Width(), texture.Height());
        // Samples return the single stored channel in all four components, so that it reads as
        // white premultiplied by that alpha.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        first = 0;
        end = texture.Height();
    }
    if (first == end) return;
    // Rows are packed bytes. With GL's default alignment of 4, a width that is no multiple of 4
    // would make it skip bytes between rows and shear the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &texture.Alpha()[static_cast<std::size_t>(first) * texture.Width()]);
}

}  // namespace

void TextureCache::Bind(Texture& texture) {
    Entry& entry = EntryOf(texture);
    // Only a render texture has a surface.
    if (entry.surface) return entry.surface->BindTexture(static_cast<RenderTexture&>(texture).smooth);

    // Tells a first upload from a later one. Once the entry has pixels, only alpha textures are
    // uploaded again.
    const bool isNew = !entry.pixels;
    if (isNew) entry.pixels.emplace();
    glBindTexture(GL_TEXTURE_2D, *entry.pixels);
    if (auto* alpha = dynamic_cast<AlphaTexture*>(&texture)) {
        UploadAlpha(*alpha, isNew);
    } else if (isNew) {
        // A render texture that no camera has drawn into yet shows nothing.
        UploadPicture(dynamic_cast<RenderTexture*>(&texture) ? *Texture::FromPicture({1, 1}) : texture);
    }
}

// Scales the wanted size down evenly, never up, until it fits the screen: 2000 by 2000 on a screen
// of 1000 by 500 has room 0.5 and 0.25, and becomes 500 by 500. A change of size replaces the
// surface, so what was drawn into the old one is lost.
Surface& TextureCache::SurfaceOf(RenderTexture& texture) {
    const Vec2 wanted = glm::max(texture.Size(), 1.0f);
    const Vec2 room = Screen::Size() / wanted;
    const PixelSize size = glm::max(glm::round(wanted * std::min({1.0f, room.x, room.y})), 1.0f);
    Entry& entry = EntryOf(texture);
    if (!entry.surface || entry.surface->Size() != size) entry.surface.emplace(size);
    return *entry.surface;
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

// A newly inserted entry has an empty weak pointer, which also counts as expired, so one test
// covers both new and reused addresses. The texture must be owned by a shared pointer, or its
// entry would be reset at every call.
TextureCache::Entry& TextureCache::EntryOf(Texture& texture) {
    Entry& entry = entries_[&texture];
    // A new texture may stand at the address of one that has gone.
    if (entry.source.expired()) entry = {texture.weak_from_this()};
    return entry;
}

}  // namespace hm
