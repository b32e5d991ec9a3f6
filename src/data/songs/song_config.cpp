/*
 * Reads the song lists of the regions from a table, where they are stored as text and turned into
 * numbers on each request.
 */
#include "data/songs/song_config.h"

#include <algorithm>

#include "data/table/table_util.h"

namespace hm {

Columns<SongConfig> SongConfig::TableColumns() {
    return {
        {"Region", &SongConfig::Region},
        {"DailyList", &SongConfig::DailyList},
        {"HotList", &SongConfig::HotList},
    };
}

std::vector<int> SongConfig::GetHotList() const {
    return TableUtil::IntArray(HotList);
}

std::vector<int> SongConfig::GetDailyList() const {
    return TableUtil::IntArray(DailyList);
}

int SongConfig::GetDailySong(int day) const {
    const std::vector<int> songs = GetDailyList();
    // In a list of three songs, day 2 gives the third and day 3 gives 0.
    return day >= 0 && day < std::ssize(songs) ? songs[day] : 0;
}

SongConfigManager::Item SongConfigManager::GetItem(std::string_view region) const {
    // Searches from the end, so of several records for one region the last one wins.
    const auto found = std::ranges::find(mItemArray.rbegin(), mItemArray.rend(), region, &SongConfig::Region);
    return found == mItemArray.rend() ? GetFirstItem() : *found;
}

}  // namespace hm
