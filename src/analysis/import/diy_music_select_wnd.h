#pragma once

#include <string>
#include <vector>

#include "framework/boards/window.h"

namespace hm {

class BasicController;
class Button;
class InputField;
class UISelectDIYItem;

/// Lists the music files of the last scan, for the player to search through and to pick one to play.
class DIYMusicSelectWnd final : public Window<DIYMusicSelectWnd> {
public:
    Ref<InputField> inputField;
    Ref<Button> clearInput, cancelSearchBtn, closeBtn, geneRateBtn;
    Ref<SceneObject> entryTemplate;  ///< Carries a `UISelectDIYItem`.
    Ref<SceneObject> scrParent;      ///< Holds the entries.
    Ref<SceneObject> emptyHint;      ///< Shows while no entry does, and says why.

    Ref<BasicController> control;
    Ref<UISelectDIYItem> selectItem;
    std::vector<Ref<UISelectDIYItem>> itemList;

    WndName Name() const override { return WndName::diyMusic; }

    /// A pick stays picked while the search hides it.
    void OnInputFieldChanged(const std::string& text);
    void OnClearInputBtnClick();
    void OnCancelSearchBtnClick() { OnClearInputBtnClick(); }
    void OnItemClick(UISelectDIYItem& item);
    void OnGeneRateBtnClick();
    void OnCloseBtnClick() { CloseWnd(); }
    void CloseWnd();
    Task loadSong(std::string path);

private:
    void OnShow() override;
    void OnHide() override;
    /// One entry for each file found, in the order in which a person would look for its name.
    void RebuildEntries();
    void Pick(const Ref<UISelectDIYItem>& item);
    void ShowEmptyHint(bool shown);
};

}  // namespace hm
