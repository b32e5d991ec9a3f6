/*
 * Draws a text in the world as one textured quad per glyph. Layout works in ems and is redone when
 * look differs in more than its colour; Submit scales its glyphs by EmSize and sends each corner
 * through the object's transform.
 */
#include "engine/ui/graphics/text_mesh.h"

#include "engine/core/application.h"
#include "engine/render/pipeline/draw_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/graphics/painter.h"

namespace hm {

Rect TextMesh::LocalRect() const {
    const Vec2 size = Layout().size * EmSize();
    const Vec2 corner = -size * AnchorPoint(look.anchor);
    return {corner, corner + size};
}

void TextMesh::Submit(DrawQueue& queue) {
    if (look.color.a <= 0) return;
    // This picks the resolution of the pictures; clamping it leaves the text's size in the world
    // as it is.
    const float pixelSize = std::clamp(static_cast<float>(look.fontSize), 1.0f, GlyphAtlas::maxPixelSize);
    for (const PlacedGlyph& glyph : Layout().glyphs) {
        const AtlasGlyph& picture = Global<GlyphAtlas>().Find(*glyph.face, glyph.index, pixelSize);
        if (!picture.page) continue;
        std::array<Vertex, quadCorners.size()> quad;
        for (size_t i = 0; i < quad.size(); ++i) {
            // Picture bounds are in pixels, so dividing by the pixel size gives ems: 24 pixels at
            // size 48 are 0.5 em, which is 2.4 units at characterSize 1.
            const Vec2 ems = glyph.position + PointIn(picture.bounds, quadCorners[i]) / pixelSize;
            quad[i].position = Object().TransformPoint(Vec3(ems * EmSize(), 0));
            quad[i].uv = PointIn(picture.uv, quadCorners[i]);
            quad[i].color = glyph.rgba ? TaggedColor(*glyph.rgba, look.color) : look.color;
        }
        queue.AddQuads(quad, queue.MaterialFor(picture.page), sorting);
    }
}

float TextMesh::EmSize() const {
    return static_cast<float>(look.fontSize) * look.characterSize / 10;
}

// In ems, around the origin.
const TextLayout& TextMesh::Layout() const {
    if (laidOutLook_) laidOutLook_->color = look.color;  // A fade needs no new layout.
    // An empty optional differs from any look, so the first call lays out too.
    if (laidOutLook_ != look) {
        layout_ = LayOutText(ShapeText(StyledText::Parse(look.text), look.font, look.bold),
                             {.fontSize = 1, .lineSpacing = look.lineSpacing, .anchor = look.anchor});
        laidOutLook_ = look;
    }
    return layout_;
}

}  // namespace hm
