#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas/branch.h"

namespace hm {

struct TextLayout;

/// What a graphic draws with: it takes shapes in the graphic's own space, and places, colours and clips them.
class Painter {
public:
    Painter(DrawList& list, float canvasScale) : list_(list), canvasScale_(canvasScale) {}

    /// Lets the graphic draw itself.
    void Draw(const BranchGraphic& graphic);

    /// A null texture is plain white. `uv.min` belongs to the bottom left corner.
    void AddRect(Texture* texture, const Rect& rect, const Rect& uv);
    /// A triangle, given in fractions of `rect` and of `uv`.
    void AddTriangle(Texture* texture, const Rect& rect, const Rect& uv, const std::array<Vec2, 3>& corners);
    /// Glyphs in their own colours, or all in `flatColor`, which then fades with the graphic.
    void AddText(const TextLayout& layout, Vec2 origin, std::optional<Color> flatColor = {});
    /// The whole picture of a camera that draws among the overlays, neither placed, coloured nor clipped.
    void AddCamera(const Camera& camera);

private:
    Vec2 ToScreen(Vec2 local) const { return origin_ + axes_ * local; }
    Color OwnColorAt(Vec2 local) const;
    void UseTexture(Texture* texture);
    void Flush();

    DrawList& list_;
    float canvasScale_;

    const BranchGraphic* current_ = nullptr;
    Rect localRect_;
    glm::mat2 axes_{1};
    Vec2 origin_{0};
    Paint paint_;
    std::vector<Vertex2D> quads_;
};

/// The corners of a rectangle in order around it, as fractions.
inline constexpr std::array<Vec2, 4> quadCorners = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

inline Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

/// The colour of a tagged glyph in a text of colour `own`.
inline Color TaggedColor(uint32_t rgba, Color own) {
    return Color::FromHex(rgba >> 8).WithAlpha(own.a * static_cast<float>(rgba & 255) / 255);
}

}  // namespace hm
