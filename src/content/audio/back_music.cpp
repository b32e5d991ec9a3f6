/*
 * Picks the song for the home music and hands it to the sound manager. The choice is kept in the
 * game data as a song id, and the catalogue's first song stands in when that id is unknown.
 */
#include "content/audio/back_music.h"

#include "content/audio/music_context.h"
#include "content/audio/sound_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/core/application.h"
#include "engine/storage/key_value_store.h"
#include "framework/log/game_log.h"

namespace hm {

void GlobalFunc::PlayBackMusic() {
    const auto state = GameDataManager::Instance();
    // 0 means that no last song is stored; then the home list's second entry is tried, and failing
    // that the id already set stays.
    if (const int lastPlayed = PlainStore().GetInt("lastPlaySongId"); lastPlayed != 0) {
        state->SetPlaySongId(lastPlayed);
    } else if (const auto listed = Global<MusicContext>().SecondListedSongId()) {
        state->SetPlaySongId(*listed);
    }

    const SongPtr song = GetPlaySong();
    if (!SongDataManager::Instance().ContainsItem(state->PlaySongId())) {
        GameLog::Error("Play Back Music Data Is Null");
        // Without even a first song to fall back on, the music is left as it was.
        if (!song) return;
        state->SetPlaySongId(song->SongId);
    }
    SoundManager::Instance()->PlayMusic(song->File, 1, 0, 0, /*loop=*/true);
}

SongPtr GlobalFunc::GetPlaySong() {
    const auto& songs = SongDataManager::Instance();
    const SongPtr song = songs.GetItem(GameDataManager::Instance()->PlaySongId());
    return song ? song : songs.GetFirstItem();
}

void GlobalFunc::StopMusic() {
    SoundManager::Instance()->StopMusic();
}

void GlobalFunc::StopBackMusic() {
    StopMusic();
}

}  // namespace hm
