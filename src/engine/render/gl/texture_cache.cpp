#include "engine/render/gl/texture_cache.h"

#include "engine/core/screen.h"
#include "engine/render/quality_settings.h"

namespace hm {
namespace {

/// The texture limit leaves smaller pictures alone: it would save little and blur much.
constexpr std::size_t largePicturePixels = 256 * 256;

void UploadPicture(const Texture& texture) {
    Picture picture = texture.Pixels();
    const int halvings = texture.trilinear ? Global<QualitySettings>().masterTextureLimit : 0;
    for (int i = 0; i < halvings && picture.pixels.size() > largePicturePixels; ++i) picture = picture.Halved();
    for (Color32& pixel : picture.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture.trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST,
                texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void UploadAlpha(AlphaTexture& texture, bool isNew) {
    auto [first, end] = texture.TakeChangedRows();
    if (isNew) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.Width(), texture.Height());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        first = 0;
        end = texture.Height();
    }
    if (first == end) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &texture.Alpha()[static_cast<std::size_t>(first) * texture.Width()]);
}

}  // namespace

void TextureCache::Bind(Texture& texture) {
    Entry& entry = EntryOf(texture);
    if (entry.surface) return entry.surface->BindTexture();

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

TextureCache::Entry& TextureCache::EntryOf(Texture& texture) {
    Entry& entry = entries_[&texture];
    // A new texture may stand at the address of one that has gone.
    if (entry.source.expired()) entry = {texture.weak_from_this()};
    return entry;
}

}  // namespace hm
