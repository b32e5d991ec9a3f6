#pragma once

#include <vector>

#include "data/songs/song_level_data.h"
#include "framework/boards/window.h"
#include "framework/boards/wnd_name.h"
#include "screens/home/lists/list_row.h"

namespace hm {

class BasicController;
class Button;
class UIMainList;
class UISongFilter;

/// The home board: the list of songs under its tabs.
class LevelWnd final : public Window<LevelWnd> {
public:
    Ref<UIMainList> mainSongList;
    Ref<UISongFilter> songFilter;
    Ref<Button> SearchBtn;

    /// The rows of the tab that shows.
    ListRows allSongDatas;
    /// The catalogue in the order of the first tab, which is the order in which songs follow each other.
    std::vector<SongPtr> allSongDatasCopy;
    int toggleIndex = 0;

    WndName Name() const override { return WndName::level; }

    /// Builds the rows of that tab.
    void HandleToggleChange(int index);
    /// By `SortId`; equal ones keep their order.
    static std::vector<SongPtr> sortArray(std::vector<SongPtr> songs);
    void EnableMusic() const;
    void DisableMusic() const;
    /// The chart generator for custom songs.
    Ref<BasicController> GetDIYController() const;

private:
    bool OnInit() override;
    void OnShow() override;
    void AddSavedSongs();
};

}  // namespace hm
