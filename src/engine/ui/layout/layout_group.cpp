/*
 * Sizes and places a group's active children, one axis per call. Linear groups ask what each child
 * wants, share out the spare or missing room and pass a start and a size to PlaceMember; grids
 * give each child a fixed cell. Starts count from the left or top edge, padding included.
 * PreferredExtent reports the same measures upwards, which lets groups nest.
 */
#include "engine/ui/layout/layout_group.h"

namespace hm {
namespace {

/// The share of the spare room that goes to the left of, or above, what is aligned.
float LeadingShare(TextAnchor alignment, int axis) {
    // Anchor points count y from the bottom, so an upper alignment has y 1 and leaves no room
    // above.
    return axis == 0 ? AnchorPoint(alignment).x : 1 - AnchorPoint(alignment).y;
}

float Gaps(size_t count, float spacing) {
    // Without the check, a count of 0 would wrap around in the subtraction.
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const auto& child : Object().ChildList()) {
        if (!child->IsActive()) continue;
        const Ref<RectTransform> box = child->Get<RectTransform>();
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (box && !(element && element->ignoreLayout)) members.push_back(box.Get());
    }
    return members;
}

float LayoutGroup::Room(int axis) const {
    return Box().Size()[axis] - padding.Total(axis);
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    // Width 200 with padding 10 on both sides leaves 180; a size of 100, centred, starts at 10 +
    // 80 / 2 = 50. Something too large gets a negative remainder and sticks out according to its
    // alignment.
    return padding.Leading(axis) + (Room(axis) - size) * LeadingShare(childAlignment, axis);
}

void LayoutGroup::PlaceMember(RectTransform& member, int axis, float start, float size) {
    // One axis at a time, so that a member stretched along the other keeps its size until that axis's turn.
    Vec2 anchorMin = member.AnchorMin();
    Vec2 anchorMax = member.AnchorMax();
    // Both anchors on the group's left or top edge make the position below a distance from that
    // edge.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0 : 1;
    member.SetAnchors(anchorMin, anchorMax);
    // Sizes that have been through a pivot differ in their last bits, and would keep the layout from settling.
    constexpr float tolerance = 0.01f;
    if (std::abs(member.Size()[axis] - size) > tolerance) member.SetExtent(axis, size);

    Vec2 position = member.AnchoredPosition();
    // The position is that of the pivot, with y upwards: start 20, height 50 and pivot 0.5 give
    // -45.
    position[axis] = axis == 0 ? start + size * member.Pivot().x : -start - size * (1 - member.Pivot().y);
    member.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Arrange(int axis) {
    if (axis == mainAxis_) {
        ArrangeAlong();
    } else {
        ArrangeAcross();
    }
}

float LinearLayoutGroup::PreferredExtent(int axis) {
    const std::vector<RectTransform*> members = Members();
    float extent = axis == mainAxis_ ? Gaps(members.size(), spacing) : 0;
    for (RectTransform* member : members) {
        const float wanted = Wanted(*member, axis);
        // Along the group the members add up; across it the largest one decides.
        extent = axis == mainAxis_ ? extent + wanted : std::max(extent, wanted);
    }
    return extent + padding.Total(axis);
}

float LinearLayoutGroup::Wanted(RectTransform& member, int axis) const {
    const auto preferred = controlChildSize[axis] ? PreferredExtentOf(member.Object(), axis) : std::nullopt;
    if (preferred) return *preferred;
    // The size of a member that is stretched says nothing of what it wants.
    return controlChildSize[axis] && Flexibility(member, axis) > 0 ? 0 : member.Size()[axis];
}

float LinearLayoutGroup::Flexibility(const RectTransform& member, int axis) const {
    const Ref<LayoutElement> element = member.Object().Get<LayoutElement>();
    // Expansion guarantees one share; a flexibleSize of 3 still takes three.
    return std::max(element ? element->flexibleSize[axis] : 0.0f, expandChildren[axis] ? 1.0f : 0.0f);
}

void LinearLayoutGroup::ArrangeAlong() {
    const int axis = mainAxis_;
    const std::vector<RectTransform*> members = Members();
    const float gaps = Gaps(members.size(), spacing);
    float flexibility = 0;
    float wantedInAll = 0;
    float shrinkable = 0;
    const auto canShrink = [&](const RectTransform& member) {
        // Texts and groups give way when room is short; other members keep what they want.
        return controlChildSize[axis] && member.Object().Get<ILayoutSource>();
    };
    for (RectTransform* member : members) {
        const float wanted = Wanted(*member, axis);
        flexibility += Flexibility(*member, axis);
        wantedInAll += wanted;
        if (canShrink(*member)) shrinkable += wanted;
    }
    const float spare = Room(axis) - gaps - wantedInAll;
    // In a room of 300 with a gap of 10, members wanting 100 and 50 leave 140; with one share each
    // they get 170 and 120.
    const float growth = spare > 0 && flexibility > 0 ? spare / flexibility : 0;
    // In a room of 200 without gaps, a fixed 150 and a text of 100 lack 50, so the text loses
    // half. The limit of 1 keeps sizes from going negative.
    const float shrinkage = spare < 0 && shrinkable > 0 ? std::min(-spare / shrinkable, 1.0f) : 0;

    float start = AlignedStart(axis, wantedInAll + gaps + growth * flexibility - shrinkage * shrinkable);
    for (RectTransform* member : members) {
        const float wanted = Wanted(*member, axis);
        const float slot = wanted + growth * Flexibility(*member, axis) - (canShrink(*member) ? shrinkage * wanted : 0);
        // A member whose size is not controlled keeps it and is aligned in its slot: 100 in a slot
        // of 170, centred, moves by 35.
        const float size = controlChildSize[axis] ? slot : wanted;
        PlaceMember(*member, axis, start + (slot - size) * LeadingShare(childAlignment, axis), size);
        start += slot + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross() {
    const int axis = 1 - mainAxis_;
    for (RectTransform* member : Members()) {
        float size = Wanted(*member, axis);
        // A flexible member fills the group even if its size is not controlled; a controlled one
        // is also cut down to fit.
        if (Flexibility(*member, axis) > 0 || (controlChildSize[axis] && size > Room(axis))) size = Room(axis);
        PlaceMember(*member, axis, AlignedStart(axis, size), size);
    }
}

void GridLayoutGroup::Arrange(int axis) {
    const float start = AlignedStart(axis, Span(axis));
    const int columnCount = ColumnCount();
    int index = 0;
    for (RectTransform* member : Members()) {
        // With 3 columns, index 7 lands in column 1 of row 2.
        const int place = axis == 0 ? index % columnCount : index / columnCount;
        PlaceMember(*member, axis, start + static_cast<float>(place) * (cellSize[axis] + spacing[axis]),
                    cellSize[axis]);
        ++index;
    }
}

float GridLayoutGroup::PreferredExtent(int axis) {
    return Span(axis) + padding.Total(axis);
}

int GridLayoutGroup::ColumnCount() const {
    if (columns > 0) return columns;
    // One spacing is added because the last column needs none: a room of 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The 0.01 absorbs rounding, and the result of at least 1 can
    // be divided by.
    return std::max(1, static_cast<int>((Room(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f)));
}

float GridLayoutGroup::Span(int axis) const {
    const size_t members = Members().size();
    const auto columnCount = static_cast<size_t>(ColumnCount());
    // Rows round up: 7 members in 3 columns make 3 rows.
    const size_t count = axis == 0 ? std::min(members, columnCount) : (members + columnCount - 1) / columnCount;
    return static_cast<float>(count) * cellSize[axis] + Gaps(count, spacing[axis]);
}

}  // namespace hm
