/*
 * Feeds a scroller from a vector of mixed rows. `InitData` stores the rows and reloads; the
 * scroller then asks for each row's height and cell, and the kind of row, together with the list's
 * `pos`, decides both. `RowHeight` and `TemplateFor` branch on the same kinds, so a new kind needs
 * a case in each.
 */
#include "screens/home/lists/ui_main_list.h"

#include <variant>

#include "data/songs/diy_data.h"
#include "data/songs/song_level_data.h"
#include "screens/home/lists/ui_item_view.h"

namespace hm {

float RowHeight(const ListRow& row, Pos pos) {
    constexpr float card = 262;
    if (std::holds_alternative<SongPtr>(row)) return pos == Pos::GAMEOVER ? 220 : pos == Pos::DiamondPop ? 240 : card;
    if (std::holds_alternative<SongLevel>(row)) return 66;
    if (std::holds_alternative<DIYData>(row)) return card;
    switch (std::get<RowMarker>(row)) {
        case RowMarker::UISongPlayer: return 500;
        case RowMarker::DIYSong: return card;
        case RowMarker::most: return 95;
        default: return 122;
    }
}

void UIMainList::InitData(ListRows datas, int dataIndex) {
    data_ = std::move(datas);
    scroller->ReloadData();
    // An index of zero or below skips the jump and leaves the position to `ReloadData`.
    if (dataIndex > 0) scroller->JumpToDataIndex(dataIndex);
}

void UIMainList::FreshView() {
    if (pos == Pos::LEVEL && !data_.empty()) scroller->ReloadData();
}

Ref<SceneObject> UIMainList::TemplateFor(const ListRow& row) const {
    if (std::holds_alternative<SongPtr>(row)) return rowCellTemplate;
    if (std::holds_alternative<SongLevel>(row)) return titleCellTemplate;
    if (std::holds_alternative<DIYData>(row)) return diySavedCellTemplate;

    const RowMarker marker = std::get<RowMarker>(row);
    if (marker == RowMarker::DIYSong) return diyCellTemplate;
    if (pos == Pos::SEARCH && marker == RowMarker::noresult) return noresult;
    if (pos == Pos::SEARCH && marker == RowMarker::most) return most;
    // Reached by `UISongPlayer`, and also by `noresult` and `most` when the list is not the search
    // list.
    return homePlayerTemplate;
}

Ref<ListCell> UIMainList::GetCellView(int dataIndex, int /*cellIndex*/) {
    const ListRow& row = data_.at(dataIndex);
    const Ref<ListCell> cell = scroller->GetCellView(TemplateFor(row));
    const auto view = cell ? cell->Object().Get<UIItemView>() : nullptr;
    // The template's object must carry a `UIItemView`; without one the row gets no cell, only a
    // log entry.
    if (!view) {
        Log::Error(" cell view is null outer {}", dataIndex);
        return nullptr;
    }
    view->SetData(row);
    return cell;
}

}  // namespace hm
