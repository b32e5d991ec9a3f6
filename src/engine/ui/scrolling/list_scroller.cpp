/*
 * Turns the source's row heights into a table of tops and keeps active cells just for the rows
 * that cross the viewport. ReloadData builds the table and sizes the content; a scroll signal or
 * LateUpdate then leads to ShowRowsInView, which compares the table with the offset, recycles the
 * cells that fell out and has ShowRow ask the source for new ones. The source answers through
 * GetCellView, which prefers a spare cell to a new copy.
 */
#include "engine/ui/scrolling/list_scroller.h"

namespace hm {

void ListScroller::SetSource(Ref<IListSource> source) {
    source_ = std::move(source);
    ReloadData();
}

void ListScroller::ReloadData(float scrollPositionFactor) {
    // Recycle raises a signal, so the map is detached first and a handler that changes shown_
    // cannot upset this loop.
    for (const auto& [index, cell] : std::exchange(shown_, {})) Recycle(cell);
    rows_.clear();
    float top = paddingTop;
    for (int index = 0, count = source_ ? source_->GetNumberOfCells() : 0; index < count; ++index) {
        rows_.push_back({top, source_->GetCellViewSize(index)});
        top += rows_.back().height + spacing;
    }
    // No gap follows the last row: with paddings 10 and 20, spacing 5 and two rows of 100, the
    // tops are 10 and 115 and the extent is 220 - 5 + 20 = 235. This comes before SetOffset
    // because ScrollSize depends on it.
    RectTransform::Of(View().content).SetExtent(1, top - (rows_.empty() ? 0 : spacing) + paddingBottom);
    View().SetOffset({0, scrollPositionFactor > 0 ? Clamp01(scrollPositionFactor) * ScrollSize() : 0});
    ShowRowsInView();
}

void ListScroller::JumpToDataIndex(int dataIndex) {
    if (rows_.empty()) return;
    const Row& row = rows_[std::clamp(dataIndex, 0, static_cast<int>(rows_.size()) - 1)];
    View().SetOffset({0, std::min(row.top - paddingTop, ScrollSize())});
}

Ref<ListCell> ListScroller::GetCellView(const Ref<SceneObject>& cellTemplate) {
    if (!cellTemplate || !cellTemplate->Get<ListCell>()) return {};
    const auto used = std::ranges::find_if(
        spare_, [&](const Ref<ListCell>& cell) { return cell && cell->templateId_ == cellTemplate->Id(); });
    Ref<ListCell> cell;
    if (used != spare_.end()) {
        cell = *used;
        spare_.erase(used);
    } else {
        cell = Instantiate(cellTemplate, View().content)->Get<ListCell>();
        cell->templateId_ = cellTemplate->Id();
    }
    cell->Object().SetActive(true);
    return cell;
}

void ListScroller::Awake() {
    View().onValueChanged.Connect(this, &ListScroller::ShowRowsInView);
}

// For a view that has changed its size, and for rows that were loaded while the list was not live.
void ListScroller::LateUpdate() {
    ShowRowsInView();
}

ScrollRect& ListScroller::View() const {
    return *Object().Get<ScrollRect>();
}

void ListScroller::ShowRowsInView() {
    if (!IsLive() || !source_) return;
    const float top = ScrollPosition();
    const float bottom = top + RectTransform::Of(View().content->Parent()).Size().y;
    const auto countRows = [&](auto predicate) {
        return static_cast<int>(std::ranges::partition_point(rows_, predicate) - rows_.begin());
    };
    // Both searches need tops in ascending order. With touching rows of 100, a scroll position of
    // 150 and a viewport of 200, first is 1 and end is 4, so rows 1 to 3 get cells.
    const int first = countRows([&](const Row& row) { return row.top + row.height <= top; });
    const int end = countRows([&](const Row& row) { return row.top < bottom; });

    while (!shown_.empty() && shown_.begin()->first < first) Recycle(shown_.extract(shown_.begin()).mapped());
    while (!shown_.empty() && shown_.rbegin()->first >= end) Recycle(shown_.extract(std::prev(shown_.end())).mapped());
    // The source may reload the list while it binds a cell.
    for (int index = first; index < std::min(end, static_cast<int>(rows_.size())); ++index) {
        if (!shown_.contains(index)) ShowRow(index);
    }
}

void ListScroller::ShowRow(int index) {
    // A copy, because a reload from within GetCellView clears rows_.
    const Row row = rows_[index];
    shown_[index] = nullptr;  // Should the source throw, it is not asked again in every frame.
    const Ref<ListCell> cell = source_->GetCellView(index, index);
    if (!cell) return;
    Recycle(std::exchange(shown_[index], cell));
    cell->dataIndex = index;

    RectTransform& box = RectTransform::Of(cell->Object());
    box.SetAnchors({0, 1}, {1, 1});
    box.SetOffsets({0, -row.top - row.height}, {0, -row.top});
    int place = 0;
    for (const auto& [shownIndex, shownCell] : shown_) {
        if (shownCell) shownCell->Object().SetSiblingIndex(place++);
    }
    cellViewVisibilityChanged.Emit(*cell);
}

void ListScroller::Recycle(const Ref<ListCell>& cell) {
    if (!cell) return;
    // Reset before the signal, so that a listener can tell a cell that leaves from one that comes.
    cell->dataIndex = -1;
    cell->Object().SetActive(false);
    spare_.push_back(cell);
    cellViewVisibilityChanged.Emit(*cell);
}

}  // namespace hm
