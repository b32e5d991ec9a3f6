/*
 * Shows the found songs as entries, filters them by the search text and starts the chosen one.
 * OnShow builds the entries from DIYSoundDataManager and connects the controls; OnHide disconnects
 * them, so that reopening does not make one click run a handler twice. Pick is the one place that
 * changes the selection, which keeps selectItem, the look of the entries and the generate button
 * in step. The search changes only what is visible.
 */
#include "analysis/import/diy_music_select_wnd.h"

#include <algorithm>

#include "analysis/import/custom_song_loader.h"
#include "analysis/import/ui_select_diy_item.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "content/localisation/localization_text.h"
#include "engine/text/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "framework/boards/window_manager.h"
#include "screens/home/songs/level_wnd.h"
#include "services/analytics/analytic_helper.h"

namespace hm {

void DIYMusicSelectWnd::OnShow() {
    // Done before the listener is connected, so it does not run OnInputFieldChanged.
    inputField->SetText("");
    // A search without a match may have left the button hidden on an earlier visit.
    geneRateBtn->Object().SetActive(true);
    control = LevelWnd::Instance()->GetDIYController();
    RebuildEntries();

    clearInput->onClick.Connect(this, &DIYMusicSelectWnd::OnClearInputBtnClick);
    cancelSearchBtn->onClick.Connect(this, &DIYMusicSelectWnd::OnCancelSearchBtnClick);
    closeBtn->onClick.Connect(this, &DIYMusicSelectWnd::OnCloseBtnClick);
    geneRateBtn->onClick.Connect(this, &DIYMusicSelectWnd::OnGeneRateBtnClick);
    inputField->onValueChanged.Connect(this, &DIYMusicSelectWnd::OnInputFieldChanged);
    AnalyticHelper::FireEvent(Event_Type::show_scanning);
}

void DIYMusicSelectWnd::OnHide() {
    for (const auto& button : {clearInput, cancelSearchBtn, closeBtn, geneRateBtn}) button->onClick.DisconnectAll();
    inputField->onValueChanged.DisconnectAll();
}

void DIYMusicSelectWnd::RebuildEntries() {
    // The list is emptied before the objects go, so it never holds destroyed entries.
    for (const auto& item : std::exchange(itemList, {})) DestroyImmediate(item->Object());
    const DIYSoundDataManager::Sources& found = DIYSoundDataManager::Instance().GetSourcePath();
    // A copy to sort; the manager's own container keeps its order.
    std::vector<std::pair<std::string, std::string>> sources(found.begin(), found.end());
    std::ranges::sort(sources, Unicode::NaturalLess,
                      [](const auto& source) -> const std::string& { return source.first; });
    for (const auto& [name, path] : sources) {
        const auto item = Instantiate(entryTemplate, scrParent)->Get<UISelectDIYItem>();
        item->Init(name, path, [this](UISelectDIYItem& clicked) { OnItemClick(clicked); });
        itemList.push_back(item);
    }
    ShowEmptyHint(itemList.empty());
    // An earlier pick was among the destroyed entries, so it has to be dropped.
    Pick(nullptr);
}

void DIYMusicSelectWnd::OnInputFieldChanged(const std::string& text) {
    bool anyShown = false;
    for (const auto& item : itemList) {
        const bool shown = item->CheckRef(text);
        item->Object().SetActive(shown);
        anyShown |= shown;
    }
    // One match is enough to keep the button visible. Whether it can be pressed depends on the
    // pick, not on the search.
    geneRateBtn->Object().SetActive(anyShown);
    ShowEmptyHint(!anyShown);
}

void DIYMusicSelectWnd::ShowEmptyHint(bool shown) {
    emptyHint->SetActive(shown);
    // Where the search hides every song, the player has songs: only the search found none.
    const auto text = emptyHint->GetInChildren<LocalizationText>();
    if (shown && text) text->SetKey(itemList.empty() ? "diy_none" : "no_result");
}

void DIYMusicSelectWnd::OnClearInputBtnClick() {
    Pick(nullptr);
    inputField->SetText("");
    OnInputFieldChanged("");  // Also when the text was empty already: files may have gone since.
    // Undoes the hiding by the call above when no entry is shown; Pick(nullptr) has already made
    // the button non-interactable.
    geneRateBtn->Object().SetActive(true);
}

void DIYMusicSelectWnd::OnItemClick(UISelectDIYItem& item) {
    Pick(item);
}

void DIYMusicSelectWnd::Pick(const Ref<UISelectDIYItem>& item) {
    selectItem = item;
    for (const auto& entry : itemList) entry->SelectItem(entry == item);
    geneRateBtn->interactable = static_cast<bool>(item);
}

void DIYMusicSelectWnd::OnGeneRateBtnClick() {
    if (!selectItem) return;
    // Has to come first: the load gives up when it finds that the loading board is not the current
    // one.
    CustomSongLoader::ShowLoadingBoard();
    StartCoroutine(loadSong(selectItem->soundPath));
}

void DIYMusicSelectWnd::CloseWnd() {
    WindowManager::Instance()->SwitchBoard(WndName::level);
}

Task DIYMusicSelectWnd::loadSong(std::string path) {
    return CustomSongLoader::Load(std::move(path), control, WndName::diyMusic);
}

}  // namespace hm
