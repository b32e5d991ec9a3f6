#pragma once

#include <string>
#include <string_view>

#include "data/songs/song_level_data.h"

namespace hm {

/// What is remembered of one of the player's own songs.
struct DIYData {
    /// Stores all but the name, the score and the cups.
    void WriteToPresis() const;
    /// Becomes the stored record of that song. When there is none, `audioPath` is empty afterwards.
    void GetFromPresis(std::string_view name);

    /// Keeps the best number of cups, or a score, for the song being played. With no song they do nothing.
    static void SetDIYCup(const SongPtr& playing, int cup);
    static void SetDIYScore(const SongPtr& playing, int score);
    /// The best number of cups.
    static int GetDIYScore(int songId);

    std::string songName;  ///< The music file's name without its extension.
    int songId = 0;
    std::string audioPath;  ///< "file://" and the music file's path.
    std::string noteName;
    int sceneId = 0;
    int type = 0;
    std::string videoId;
    int score = 0;
    int cup = 0;
};

namespace GlobalFunc {

/// Never above 0, so that it cannot be the id of a song of the catalogue.
int GetDIYSongId(std::string_view name);

}  // namespace GlobalFunc
}  // namespace hm
