#pragma once

#include <string_view>
#include <vector>

#include "data/songs/song_level_data.h"
#include "screens/home/lists/list_row.h"

namespace hm {

// Which songs the tabs of the home board and the search board list. `songs` is the catalogue in table order.

enum class CurrentTab { All, New, Hard, Expert, Favoritt };

std::vector<SongPtr> SongsOfTab(std::vector<SongPtr> songs, CurrentTab tab);

/// The matches for any word of the text in a name or an author, and then the suggestions under their heading.
ListRows SearchRows(const std::vector<SongPtr>& songs, std::string_view text);

/// Up to six: locked hot songs, then other locked songs, then other hot songs.
std::vector<SongPtr> GetMostPopularList(const std::vector<SongPtr>& songs);

}  // namespace hm
