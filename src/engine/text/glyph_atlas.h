#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace hm {

class FontFace;

/// A glyph's picture in the atlas.
struct AtlasGlyph {
    std::shared_ptr<AlphaTexture> page;  ///< Null when there is nothing to draw.
    Rect bounds;                         ///< In pixels from the pen, y up.
    Rect uv;                             ///< `min` belongs to the bottom left corner.
};

/// The pictures of the glyphs that have been drawn lately; reach it as `Global<GlyphAtlas>()`.
class GlyphAtlas {
public:
    /// Larger glyphs should be scaled up from this size.
    static constexpr float maxPixelSize = 256;
    /// A glyph is pictured at this many horizontal positions within a pixel, which keeps small text sharp and even.
    static constexpr int phases = 3;

    /// The result holds for the current frame.
    const AtlasGlyph& Find(const FontFace& face, uint32_t glyph, float pixelSize, int phase = 0);

private:
    struct Key {
        const FontFace* face;
        uint32_t glyph;
        int sizeAndPhase;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    AtlasGlyph Insert(const FontFace& face, uint32_t glyph, float pixelSize, int phase);
    /// Finds room on the last page, which may be a new one.
    glm::ivec2 Allocate(glm::ivec2 size);

    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::vector<std::shared_ptr<AlphaTexture>> pages_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
    std::int64_t lastUsedFrame_ = -1;
};

}  // namespace hm
