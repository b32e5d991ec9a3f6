#pragma once

#include <vector>

#include "data/songs/song_level_data.h"

namespace hm {

/// The song to play after `current`, out of `songs` in the home list's order: the next unlocked one. With `unlocked`
/// false it is the next advertisement song, or else diamond song, as long as any of those is locked.
SongPtr NextSong(const std::vector<SongPtr>& songs, const SongPtr& current, bool unlocked);

/// The next of a cycle through all songs but the first: through the locked advertisement songs or, when there are
/// none, through the unlocked ones other than the current. `turn` is the cycle's position, and advances.
SongPtr CycleSong(const std::vector<SongPtr>& songs, int currentSongId, int& turn);

}  // namespace hm
