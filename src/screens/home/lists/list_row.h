#pragma once

#include <variant>
#include <vector>

#include "data/songs/diy_data.h"
#include "data/songs/song_level_data.h"

namespace hm {

/// The rows that stand for themselves.
enum class RowMarker { DIYSong, noresult, most, UISongPlayer };

/// One row of a song list.
using ListRow = std::variant<SongPtr, SongLevel, DIYData, RowMarker>;
using ListRows = std::vector<ListRow>;

inline ListRows RowsOf(const std::vector<SongPtr>& songs) {
    return {songs.begin(), songs.end()};
}

}  // namespace hm
