#pragma once

#include "engine/text/text_anchor.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_element.h"

namespace hm {

/// Room left free inside a rectangle's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    /// At the left or the top.
    float Leading(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// Base of the components that place their object's active children, from the left and from the top.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    std::vector<RectTransform*> Members() const;
    /// The size along an axis, less the padding.
    float Room(int axis) const;
    /// From the left or top edge to something of that size which is aligned within the padding.
    float AlignedStart(int axis, float size) const;
    static void PlaceMember(RectTransform& member, int axis, float start, float size);
};

/// Places the children one after another along an axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Per axis: the children get the sizes they prefer, and texts and groups among them shrink when there is too
    /// little room. Otherwise they keep their sizes.
    glm::bvec2 controlChildSize{false};
    /// Per axis: along the group the children share the spare room, and across it they fill the group.
    glm::bvec2 expandChildren{false};

    void Arrange(int axis) override;
    float PreferredExtent(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    float Wanted(RectTransform& member, int axis) const;
    float Flexibility(const RectTransform& member, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int mainAxis_;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 for as many as fit.

    void Arrange(int axis) override;
    float PreferredExtent(int axis) override;

private:
    int ColumnCount() const;
    /// The size of all cells together.
    float Span(int axis) const;
};

}  // namespace hm
