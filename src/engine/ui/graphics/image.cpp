/*
 * Draws a sprite, or a plain rectangle without one, as a single quad, nine slices or a fan of
 * triangles. Draw works on a rectangle and its texture coordinates side by side: it fits the
 * shape, cuts both by the fill amount, then picks the way to paint. A radial fill leaves early and
 * ignores borders; a straight fill of a bordered sprite slices the shortened rectangle, so both
 * end caps stay whole.
 */
#include "engine/ui/graphics/image.h"

#include <numbers>

#include "engine/ui/graphics/painter.h"

namespace hm {
namespace {

/// With `min` at the bottom left corner.
Rect UprightUv(const Sprite* sprite) {
    if (!sprite) return {};
    const Rect uv = sprite->Uv();
    return {{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}};
}

Rect FitInside(const Rect& rect, Vec2 shape) {
    // The smaller ratio wins: a square shape in 200 by 100 becomes 100 by 100, centred.
    const Vec2 half = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y) / 2.0f;
    return {rect.Centre() - half, rect.Centre() + half};
}

Rect FilledPart(Rect rect, int axis, float amount) {
    rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
    return rect;
}

bool HasBorder(const Sprite& sprite) {
    return sprite.border.left + sprite.border.right + sprite.border.bottom + sprite.border.top > 0;
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& rect, float borderScale) {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        // Borders of 20 and 20 in a width of 30 scale to 0.75 at most, so they meet instead of
        // overlapping. Both axes share the scale, which keeps the corners in proportion.
        if (both > 0) borderScale = std::min(borderScale, rect.Size()[axis] / both);
    }
    const Rect uv = UprightUv(&sprite);
    const Vec2 points[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    // The texture is cut at the unscaled borders, so a shrunken corner still shows all of its
    // picture.
    const Vec2 uvs[] = {uv.min, PointIn(uv, low / sprite.Size()), PointIn(uv, 1.0f - high / sprite.Size()), uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.AddRect(sprite.texture.get(), {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                            {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

/// Where a ray from the centre of the unit square leaves it, that many turns clockwise from the top.
Vec2 RimPoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component puts the point on the edge of the square: an eighth of a
    // turn gives the corner (1, 1).
    return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

void DrawSector(Painter& painter, Texture* texture, const Rect& rect, const Rect& uv, float turns, bool clockwise) {
    constexpr float eighth = 1.0f / 8;  // No corner of the square lies inside an eighth.
    const float sense = clockwise ? 1 : -1;
    // For 0.3 turns the triangles end at 0.125, 0.25 and 0.3; for 0 there are none.
    for (int i = 0; i * eighth < turns; ++i) {
        const float end = std::min((i + 1) * eighth, turns);
        painter.AddTriangle(texture, rect, uv, {Vec2(0.5f), RimPoint(i * eighth * sense), RimPoint(end * sense)});
    }
}

}  // namespace

void Image::Draw(Painter& painter) {
    Rect rect = Box().LocalRect();
    Rect uv = UprightUv(sprite.get());
    Texture* texture = sprite ? sprite->texture.get() : nullptr;
    if (sprite && preserveAspect) rect = FitInside(rect, sprite->Size());

    if (type == Type::Filled) {
        // Not-a-number fails the comparison and counts as empty.
        const float amount = fillAmount > 0 ? Clamp01(fillAmount) : 0;
        if (fillMethod == FillMethod::Radial360) return DrawSector(painter, texture, rect, uv, amount, fillClockwise);
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        rect = FilledPart(rect, axis, amount);
        // Cut by the same share as the rectangle, so the picture is uncovered rather than
        // squeezed.
        uv = FilledPart(uv, axis, amount);
    }
    if (rect.IsEmpty()) return;
    if (type != Type::Simple && sprite && HasBorder(*sprite)) {
        DrawSliced(painter, *sprite, rect, borderScale);
    } else {
        painter.AddRect(texture, rect, uv);
    }
}

}  // namespace hm
