#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "screens/home/lists/list_row.h"

namespace hm {

class ListCell;
class ListScroller;

/// Where a list stands, which decides the height of its songs.
enum class Pos { LEVEL, GAMEOVER, DiamondPop, SEARCH };

float RowHeight(const ListRow& row, Pos pos);

/// A list of songs: it holds the rows, and picks the cell for each.
class UIMainList final : public Component, public IListSource {
public:
    Pos pos = Pos::LEVEL;
    Ref<ListScroller> scroller;
    // The templates of the cells.
    Ref<SceneObject> rowCellTemplate, titleCellTemplate, homePlayerTemplate, diyCellTemplate, diySavedCellTemplate,
        most, noresult;

    /// Replaces the rows, and shows them from that one.
    void InitData(ListRows datas, int dataIndex = 0);
    /// Binds the cells of the home list again, from its top.
    void FreshView();

    int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
    float GetCellViewSize(int dataIndex) override { return RowHeight(data_.at(dataIndex), pos); }
    Ref<ListCell> GetCellView(int dataIndex, int cellIndex) override;

    void Start() override { scroller->SetSource(this); }

private:
    Ref<SceneObject> TemplateFor(const ListRow& row) const;

    ListRows data_;
};

}  // namespace hm
