/*
 * Turns the shapes that a graphic hands over in its own space into screen-space quads on the draw
 * list. Draw sets up transform, gradient rectangle and paint for one graphic and calls back into
 * it; its shapes then gather in quads_, four vertices each. A batch ends when the texture changes,
 * a camera comes in or the graphic is done, and Flush sends it with the branch's clip if needed.
 * Adding shapes relies on current_, so it belongs inside Draw.
 */
#include "engine/ui/graphics/painter.h"

#include "engine/core/application.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {
namespace {

/// Text that is being scaled is drawn from the next larger of a few sizes, or it would flood the atlas.
float SteppedSize(float pixelSize) {
    // Size 21 gives log2 4.39, times three 13.2, rounded up 14, so 2^(14/3) = 25.4; everything
    // from 21 to 25 shares those pictures.
    constexpr float stepsPerDoubling = 3;
    const float stepped =
        std::exp2(std::ceil(std::log2(std::max(pixelSize, 4.0f)) * stepsPerDoubling) / stepsPerDoubling);
    // The cap may lie below the wanted size; the quads then enlarge the picture, as AddText scales
    // by the size returned here.
    return std::min(stepped, GlyphAtlas::maxPixelSize);
}

}  // namespace

void Painter::Draw(const BranchGraphic& graphic) {
    current_ = &graphic;
    localRect_ = graphic.graphic->Box().LocalRect();
    const Mat4& toWorld = graphic.graphic->Object().LocalToWorld();
    // The columns are the screen vectors of one local unit along x and y; the translation is kept
    // apart in origin_.
    axes_ = glm::mat2(toWorld) * graphic.branch.zoom;
    origin_ = Vec2(toWorld[3]) * graphic.branch.zoom + graphic.branch.shift;
    const Material* material = graphic.graphic->material.get();
    // A whole new Paint also drops the texture of the graphic before.
    paint_ = {.additive = material && material->blend == Blend::Additive,
              .grayscale = material && material->shader == Shader::Grayscale};
    graphic.graphic->Draw(*this);
    Flush();
}

void Painter::AddRect(Texture* texture, const Rect& rect, const Rect& uv) {
    if (rect.IsEmpty()) return;
    UseTexture(texture);
    for (const Vec2 corner : quadCorners) {
        const Vec2 local = PointIn(rect, corner);
        quads_.push_back({ToScreen(local), PointIn(uv, corner), OwnColorAt(local) * current_->branch.tint});
    }
}

void Painter::AddTriangle(Texture* texture, const Rect& rect, const Rect& uv, const std::array<Vec2, 3>& corners) {
    UseTexture(texture);
    // The list takes four vertices per shape, so the last corner is doubled and the second half
    // has no area.
    for (const Vec2 corner : {corners[0], corners[1], corners[2], corners[2]}) {
        const Vec2 local = PointIn(rect, corner);
        quads_.push_back({ToScreen(local), PointIn(uv, corner), OwnColorAt(local) * current_->branch.tint});
    }
}

void Painter::AddText(const TextLayout& layout, Vec2 origin, std::optional<Color> flatColor) {
    constexpr float tolerance = 1e-3f;
    // The longer axis decides, so an unevenly stretched text has enough pixels along both.
    const float wanted = layout.fontSize * std::max(glm::length(axes_[0]), glm::length(axes_[1]));
    const bool unscaled = glm::length(axes_[0] / canvasScale_ - Vec2(1, 0)) < tolerance &&
                          glm::length(axes_[1] / canvasScale_ - Vec2(0, 1)) < tolerance;
    const bool onPixelGrid = unscaled && wanted <= GlyphAtlas::maxPixelSize;
    const float pixelSize = onPixelGrid ? layout.fontSize * canvasScale_ : SteppedSize(wanted);
    // Glyph bounds are in pixels. At font size 36 and canvas scale 1.5 the picture is 54 pixels, a
    // pixel is 2/3 unit, and axes_ brings it back to one screen pixel.
    const float unitsPerPixel = layout.fontSize / pixelSize;

    GlyphAtlas& atlas = Global<GlyphAtlas>();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Vec2 localPen = origin + glyph.position;
        Vec2 pen = ToScreen(localPen);
        int phase = 0;
        if (onPixelGrid) {
            // The half step rounds to the nearest phase. With four phases, x 10.3 becomes 10.425:
            // pixel 10, phase 1. The min below catches a fraction that rounds up to 1.
            const float x = pen.x + 0.5f / GlyphAtlas::phases;
            pen = {std::floor(x), std::round(pen.y)};
            phase = std::min(static_cast<int>((x - pen.x) * GlyphAtlas::phases), GlyphAtlas::phases - 1);
        }
        const AtlasGlyph& picture = atlas.Find(*glyph.face, glyph.index, pixelSize, phase);
        if (!picture.page) continue;

        UseTexture(picture.page.get());
        for (const Vec2 corner : quadCorners) {
            const Vec2 offset = PointIn(picture.bounds, corner) * unitsPerPixel;
            Color color = OwnColorAt(localPen + offset);
            if (glyph.rgba) color = TaggedColor(*glyph.rgba, color);
            // The flat colour replaces the hue but keeps the fading: alpha 0.5 over a glyph at 0.4
            // gives 0.2.
            if (flatColor) color = flatColor->WithAlpha(flatColor->a * color.a);
            quads_.push_back({pen + axes_ * offset, PointIn(picture.uv, corner), color * current_->branch.tint});
        }
    }
}

void Painter::AddCamera(const Camera& camera) {
    // What was collected so far has to enter the list first to stay beneath the camera's picture.
    Flush();
    list_.AddCamera(camera);
}

Color Painter::OwnColorAt(Vec2 local) const {
    const Graphic& graphic = *current_->graphic;
    if (!graphic.gradient) return graphic.color;
    // A vertical gradient starts at the top, a horizontal one at the left.
    const float along = graphic.gradient->vertical ? InverseLerp(localRect_.max.y, localRect_.min.y, local.y)
                                                   : InverseLerp(localRect_.min.x, localRect_.max.x, local.x);
    return graphic.color * Lerp(graphic.gradient->from, graphic.gradient->to, along);
}

void Painter::UseTexture(Texture* texture) {
    // Flush reads paint_, so it must run before the texture is replaced.
    if (texture != paint_.texture) Flush();
    paint_.texture = texture;
}

// A shape that its mask does not cut goes in without the clip, and so shares a draw call with shapes outside the mask.
void Painter::Flush() {
    if (quads_.empty()) return;
    const Rect& clip = current_->branch.clip;
    // Clamping moves a point just when it lies outside, so one such vertex puts the whole batch
    // under the clip.
    const bool isCut = std::ranges::any_of(quads_, [&](const Vertex2D& vertex) {
        return glm::clamp(vertex.position, clip.min, clip.max) != vertex.position;
    });
    if (isCut) list_.PushClip(clip);
    list_.AddQuads(paint_, quads_);
    if (isCut) list_.PopClip();
    quads_.clear();
}

}  // namespace hm
