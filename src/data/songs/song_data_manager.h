#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/songs/diy_data.h"
#include "data/songs/song_level_data.h"
#include "data/table/table_manager.h"

namespace hm {

/// The catalogue of songs, and the lists that the screens show of it.
class SongDataManager final : public TableManager<SongLevelData, SongDataManager> {
public:
    SongDataManager();

    /// Depends on the channel and, overseas, on the device's language and the experiment tag.
    static std::string TableName();

    const std::map<int, std::vector<SongPtr>>& GetSongGroups() const { return mSongGroups; }
    const std::vector<SongPtr>& GetHotSongList() const { return HotSongList; }
    const std::vector<SongPtr>& GetSongLevelDataSortList() const { return SongLevelDataSortList; }

    /// The first hot song in display order, unlocked or not. Leaves `HotSongList` in that order.
    SongPtr GetLockHotSong();
    /// The first diamond song in display order that is still locked. Leaves `DiamondSongList` in that order.
    SongPtr GetDiamondSong();

    /// A record for a custom song. It does not join the catalogue.
    static SongPtr CreatOneDIYData(const DIYData& diyData);

    std::map<int, std::vector<SongPtr>> mSongGroups;
    /// By `_UnlockType`.
    std::map<int, std::vector<SongPtr>> mSongTypes;
    std::vector<SongPtr> HotSongList;
    /// The songs for diamonds that are not hot.
    std::vector<SongPtr> DiamondSongList;
    /// Every song, in display order.
    std::vector<SongPtr> SongLevelDataSortList;
    /// The songs of the diamond-song offer, which fills this.
    std::vector<SongPtr> PopSongsDiamondSongList;
};

}  // namespace hm
