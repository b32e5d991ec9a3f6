/*
 * Rebuilds the result list from the whole catalogue at each change of the search box, and clears
 * the box whenever the board is shown.
 */
#include "screens/home/songs/search_wnd.h"

#include "data/songs/song_data_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "framework/boards/window_manager.h"
#include "screens/home/lists/ui_main_list.h"
#include "screens/home/songs/song_lists.h"

namespace hm {

void SearchWnd::Start() {
    searchBox->onValueChanged.Connect(this, &SearchWnd::Search);
    cleanTxtBtn->onClick.Connect(this, [this] { searchBox->SetText(""); });
    cancelBtn->onClick.Connect(this, [] { WindowManager::Instance()->SwitchBoard(WndName::level); });
}

void SearchWnd::OnShow() {
    searchBox->ActivateInputField();
    searchBox->SetText("");
    // Called directly so that the list does not depend on the box reporting a change. Blank text
    // lists just the suggestions.
    Search("");
}

void SearchWnd::Search(const std::string& text) {
    mainlist->InitData(SearchRows(SongDataManager::Instance().GetAllItem(), text));
}

}  // namespace hm
