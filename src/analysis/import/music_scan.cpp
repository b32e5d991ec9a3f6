/*
 * Fills DIYSoundDataManager with the music files the library reports and opens the board that
 * lists them. Without permission the scan does not run, and only a permission not yet asked for
 * leads to a request.
 */
#include "analysis/import/music_scan.h"

#include "analysis/import/diy_music_select_wnd.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "engine/host/music_library.h"
#include "screens/home/popups/pop_wnd.h"
#include "services/ads/open_ad_manager.h"

namespace hm::GlobalFunc {

void GetPerMissionScanning() {
    PopWnd::Instance()->ShowSearching();
    MusicLibrary& library = Global<MusicLibrary>();
    const MusicPermission permission = library.GetPermission();
    Log::Error("result:  {}", static_cast<int>(permission));

    // A return from the system's own screens is no occasion for an app-open advertisement.
    if (permission != MusicPermission::Denied) OpenAdManager::SetPauseOnOther();
    if (permission == MusicPermission::Granted) return ScanningSongs();
    // The answer is not awaited: this call hides the searching popup and ends without opening the
    // list.
    if (permission == MusicPermission::NotAsked) library.myRequestPersmission();
    PopWnd::Instance()->HideSearching();
}

void ScanningSongs() {
    MusicLibrary& library = Global<MusicLibrary>();
    library.newclip();

    DIYSoundDataManager& songs = DIYSoundDataManager::Instance();
    // Drops the songs of the previous scan, so files that have gone are not listed again.
    songs.Reset();
    for (int index = 0; index < library.listcount(); ++index) {
        const std::string& path = library.getMusic(index);
        songs.AddSource(std::filesystem::path(path).stem().string(), path);
    }

    PopWnd::Instance()->HideSearching();
    DIYMusicSelectWnd::Instance()->Show();
}

}  // namespace hm::GlobalFunc
