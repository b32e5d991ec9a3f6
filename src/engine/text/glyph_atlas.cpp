/*
 * Keeps drawn glyphs in texture pages, so that each combination of face, glyph, rounded size and
 * phase is rasterised once until the atlas is emptied. A lookup that misses draws the glyph, finds
 * it room on the last page and stores its bounds and texture coordinates. Pages fill in shelves,
 * from left to right.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/time.h"
#include "engine/text/font_face.h"

namespace hm {
namespace {

constexpr int pagePixels = 1024;
constexpr size_t maxPages = 3;
/// A transparent rim, so that filtering neither cuts a glyph's edge nor picks up its neighbour.
constexpr int rimPixels = 1;
constexpr float sizeStepsPerPixel = 16;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.face) ^ (size_t{key.glyph} * 65599 + static_cast<size_t>(key.sizeAndPhase));
}

const AtlasGlyph& GlyphAtlas::Find(const FontFace& face, uint32_t glyph, float pixelSize, int phase) {
    // Starting afresh is safe only before anything of this frame refers to the pages.
    if (std::exchange(lastUsedFrame_, Time::FrameCount()) != Time::FrameCount() && pages_.size() > maxPages) {
        glyphs_.clear();
        // The cursor may stay as it is, because `Allocate` resets it on finding no page.
        pages_.clear();
    }
    // Sizes are rounded to sixteenths: 12.3 pixels become 197 steps, drawn at 12.3125. With phase
    // 1 the key holds 197 * 3 + 1 = 592, so sizes and phases do not collide while the phase is
    // below `phases`.
    const int steps = static_cast<int>(std::lround(pixelSize * sizeStepsPerPixel));
    const auto [entry, isNew] = glyphs_.try_emplace({&face, glyph, steps * phases + phase});
    if (isNew) entry->second = Insert(face, glyph, static_cast<float>(steps) / sizeStepsPerPixel, phase);
    return entry->second;
}

AtlasGlyph GlyphAtlas::Insert(const FontFace& face, uint32_t glyph, float pixelSize, int phase) {
    const GlyphBitmap bitmap = face.Rasterise(glyph, pixelSize, static_cast<float>(phase) / phases);
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * rimPixels;
    // The empty result is stored too, so a blank or oversized glyph is not drawn again at each
    // lookup.
    if (bitmap.coverage.empty() || size.x > pagePixels || size.y > pagePixels) return {};

    const glm::ivec2 corner = Allocate(size);
    pages_.back()->Write(corner.x + rimPixels, corner.y + rimPixels, bitmap.width, bitmap.height,
                         bitmap.coverage.data(), bitmap.width);
    const Vec2 bottomLeft(bitmap.left - rimPixels, bitmap.top - bitmap.height - rimPixels);
    const float texel = 1.0f / pagePixels;
    // Bitmap rows run downwards while bounds run upwards, so `min` takes the larger texture y.
    return {pages_.back(),
            {bottomLeft, bottomLeft + Vec2(size)},
            {Vec2(corner.x, corner.y + size.y) * texel, Vec2(corner.x + size.x, corner.y) * texel}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    // With the cursor at 1000, a glyph 30 wide would end at 1030, past 1024, so a new shelf begins
    // below the tallest glyph of this one.
    if (cursor_.x + size.x > pagePixels) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > pagePixels) {
        pages_.push_back(std::make_shared<AlphaTexture>(pagePixels, pagePixels));
        cursor_ = {0, 0};
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

}  // namespace hm
