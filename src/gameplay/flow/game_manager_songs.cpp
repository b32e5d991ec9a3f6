// The game flow's choice of the next song and of the free one.

#include "content/audio/sound_manager.h"
#include "content/resources/resource_manager.h"
#include "data/constants/const.h"
#include "engine/math/random.h"
#include "framework/log/game_log.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/song_choice.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/songs/level_wnd.h"

namespace hm {
namespace {

const std::vector<SongPtr>& ListedSongs() {
    return LevelWnd::Instance()->allSongDatasCopy;
}

void OnFreeSongAudio(const SongLevelData& song, bool arrived) {
    const auto popups = PopWnd::Instance();
    if (!popups) return;
    // Entered for a failed load too, and an entry that is already there is left as it is.
    popups->BeforeHandDic.try_emplace(song.Name, true);
    // The popup may have moved on to another song while the audio was loading, so the music starts
    // only if it still offers this one.
    if (arrived && popups->songleveldata && popups->songleveldata->Name == song.Name) {
        SoundManager::Instance()->PlayMusic(song.File, 1, 0, 0, true);
        popups->SetPopFreeSongPlayState(true);
    }
    GameLog::Debug("The audio of the free song {0} {1}", song.Name, arrived ? "is preloaded" : "failed to preload");
}

// Each callback holds its own SongPtr, so the record is still there when the files arrive. Nothing
// is kept here: LevelManager later asks ResourceManager for the same audio file and chart.
void Preload(const SongPtr& song) {
    const auto resources = ResourceManager::Instance();
    resources->LoadAudio(song->File, [song](const auto& clip) { OnFreeSongAudio(*song, clip != nullptr); });
    resources->LoadText(Const::GetNotePath(song->Note), [song](const auto& text) {
        GameLog::Debug("The chart of the free song {0} {1}", song->Name, text ? "is preloaded" : "failed to preload");
    });
}

}  // namespace

SongPtr GameManager::GetSongBySortId(bool isUnlock) const {
    return NextSong(ListedSongs(), GetSongIdData(), isUnlock);
}

// Not const, unlike the overload above, because increase_ carries the turn from one call to the
// next.
SongPtr GameManager::GetSongBySortId() {
    return CycleSong(ListedSongs(), currentSongId, increase_);
}

SongPtr GameManager::GetFreePopSong() {
    // Works on a copy, or the filter would strike songs from the level board's own list. The
    // result stays in tempDataList_ for CheckHaveLockSong.
    tempDataList_ = ListedSongs();
    std::erase_if(tempDataList_, [](const SongPtr& song) { return song->FreeSong != 1 || song->IsUnLock() != 0; });
    if (tempDataList_.empty()) {
        Log::Error("库中歌曲已经全部解锁");
        return nullptr;
    }
    // The list has at least one song here. With three candidates the index must fall between 0 and
    // 2.
    SongPtr song = tempDataList_[Random::Range(0, static_cast<int>(tempDataList_.size()))];
    Log::Warning("推荐歌曲:{}", song->Name);
    Preload(song);
    return song;
}

// Asks each song of the last draw for its lock again, so songs unlocked since then no longer
// count. Before the first draw the list is empty and the answer is false.
bool GameManager::CheckHaveLockSong() const {
    return std::ranges::any_of(tempDataList_, [](const SongPtr& song) { return song->IsUnLock() == 0; });
}

}  // namespace hm
