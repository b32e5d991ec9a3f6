#pragma once

#include <unordered_map>

#include "engine/render/gl/surface.h"
#include "engine/render/texture.h"

namespace hm {

/// The graphics driver's copies of the textures that have been drawn, with premultiplied alpha.
class TextureCache {
public:
    /// Binds the texture, uploading it or its changes first.
    void Bind(Texture& texture);
    /// What a camera draws into for that texture.
    Surface& SurfaceOf(RenderTexture& texture);
    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        std::optional<GlTexture> pixels;
        std::optional<Surface> surface;
    };

    Entry& EntryOf(Texture& texture);

    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace hm
