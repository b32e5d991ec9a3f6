#pragma once

#include <map>
#include <vector>

#include "engine/ui/scrolling/scroll_rect.h"

namespace hm {

/// Base of the cells of a `ListScroller`; it sits on the root of a cell's template.
class ListCell : public Component {
public:
    int dataIndex = -1;  ///< The row it shows; -1 while it waits to be used again.

private:
    friend class ListScroller;

    int templateId_ = 0;
};

/// The rows of a `ListScroller`.
class IListSource {
public:
    virtual int GetNumberOfCells() = 0;
    virtual float GetCellViewSize(int dataIndex) = 0;
    /// A cell from `ListScroller::GetCellView`, bound to the row; empty leaves the row blank. The indices are equal.
    virtual Ref<ListCell> GetCellView(int dataIndex, int cellIndex) = 0;

protected:
    ~IListSource() = default;
};

/// A vertical list that has cells only for the rows in view and uses them again as it scrolls. It stands beside a
/// `ScrollRect`, sizes that one's content, and makes each cell as wide as the content and as high as its row.
class ListScroller final : public UiComponent {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    /// A cell has come into view or left it; see its `dataIndex`.
    Signal<ListCell&> cellViewVisibilityChanged;

    /// Also reloads.
    void SetSource(Ref<IListSource> source);
    /// Asks for all rows again and shows them from that fraction of the scroll size. A list that is not live makes its
    /// cells once it is.
    void ReloadData(float scrollPositionFactor = 0);
    /// Puts the row at the top, or as near as the list goes.
    void JumpToDataIndex(int dataIndex);

    /// How far the list can scroll.
    float ScrollSize() const { return View().MaxOffset().y; }
    float ScrollPosition() const { return View().Offset().y; }

    /// For the source: an awake copy of the template, a used one if there is one. Empty when the template is empty or
    /// has no `ListCell`.
    Ref<ListCell> GetCellView(const Ref<SceneObject>& cellTemplate);

    void Awake() override;
    void LateUpdate() override;

private:
    struct Row {
        float top;
        float height;
    };

    ScrollRect& View() const;
    void ShowRowsInView();
    void ShowRow(int index);
    void Recycle(const Ref<ListCell>& cell);

    Ref<IListSource> source_;
    std::vector<Row> rows_;
    std::map<int, Ref<ListCell>> shown_;  // By row.
    std::vector<Ref<ListCell>> spare_;
};

}  // namespace hm
