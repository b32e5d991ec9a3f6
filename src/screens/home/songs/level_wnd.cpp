/*
 * Fills the home board's song list for the tab that the player picks, and plays the menu music.
 * The filter reports a tab by index, and HandleToggleChange rebuilds `allSongDatas` from the
 * catalogue and hands it to the list. `allSongDatasCopy` holds the full catalogue order apart from
 * those rows, so a narrower tab does not shorten it.
 */
#include "screens/home/songs/level_wnd.h"

#include <filesystem>

#include "analysis/charts/basic_controller.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "content/audio/sound_manager.h"
#include "data/songs/diy_data.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/game_data_manager.h"
#include "data/state/prefs_type.h"
#include "engine/format/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "framework/boards/window_manager.h"
#include "screens/home/lists/ui_main_list.h"
#include "screens/home/songs/song_lists.h"
#include "screens/home/songs/ui_song_filter.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/event_names.h"

namespace hm {

bool LevelWnd::OnInit() {
    SearchBtn->onClick.Connect(this, [] { WindowManager::Instance()->SwitchBoard(WndName::search); });
    allSongDatasCopy = sortArray(SongDataManager::Instance().GetAllItem());
    // These first rows have no DIYSong marker. HandleToggleChange adds it when it builds the first
    // tab.
    allSongDatas = RowsOf(allSongDatasCopy);
    songFilter->onToggleChange.Connect(this, [this](int index, const Ref<Toggle>&) { HandleToggleChange(index); });
    return true;
}

std::vector<SongPtr> LevelWnd::sortArray(std::vector<SongPtr> songs) {
    return SongsOfTab(std::move(songs), CurrentTab::All);
}

void LevelWnd::OnShow() {
    // The page view is not reported while the value is 0, which GameplayWnd takes for a new
    // player.
    if (DataManager::IsFirstPlayInst() != 0) AnalyticDataHelper::SetPageShow(Event_DataPage::main);
    mainSongList->FreshView();
}

void LevelWnd::HandleToggleChange(int index) {
    toggleIndex = index;
    allSongDatas.clear();
    const auto tab = static_cast<CurrentTab>(index);
    // An index outside the tabs leaves the rows empty and just refreshes the list.
    if (tab < CurrentTab::All || tab > CurrentTab::Favoritt) return mainSongList->FreshView();

    if (tab == CurrentTab::All || tab == CurrentTab::Favoritt) allSongDatas.emplace_back(RowMarker::DIYSong);
    // Saved songs go in here so that they stand between the marker and the favourites of the
    // catalogue.
    if (tab == CurrentTab::Favoritt) AddSavedSongs();
    const std::vector<SongPtr> songs = SongsOfTab(SongDataManager::Instance().GetAllItem(), tab);
    allSongDatas.insert(allSongDatas.end(), songs.begin(), songs.end());
    if (tab == CurrentTab::All) allSongDatasCopy = songs;
    mainSongList->InitData(allSongDatas);
}

// A song whose file has gone is forgotten.
void LevelWnd::AddSavedSongs() {
    auto& ownMusic = DIYSoundDataManager::Instance();
    for (const std::string& name : ownMusic.GetSavedDIYSong()) {
        if (name.empty()) continue;
        DIYData saved;
        saved.GetFromPresis(name);
        if (std::error_code error; std::filesystem::is_regular_file(Replace(saved.audioPath, "file://", ""), error)) {
            allSongDatas.emplace_back(std::move(saved));
        } else {
            ownMusic.RemoveSavedDIYSong(name);
        }
    }
}

void LevelWnd::EnableMusic() const {
    const auto& catalogue = SongDataManager::Instance();
    SongPtr song = catalogue.GetItem(GameDataManager::GetInt(PrefsType::levelIndexInMainMenu, 0));
    // An index that matches no song falls back to the first one, and an empty catalogue plays
    // nothing.
    if (!song) song = catalogue.GetFirstItem();
    if (song) SoundManager::Instance()->PlayMusic(song->File, 1, 0, 0, true);
}

void LevelWnd::DisableMusic() const {
    SoundManager::Instance()->StopMusic();
}

Ref<BasicController> LevelWnd::GetDIYController() const {
    // The board must have a child named "DIYTools" that carries the controller.
    return Object().Find("DIYTools")->Get<BasicController>();
}

}  // namespace hm
