/*
 * Chooses the song table for the channel and language, then sorts its songs into the lists that
 * screens ask for. The lists share the records of the table, so a change to a song shows in all of
 * them. Custom songs are turned into records of the same type but stay outside the lists.
 */
#include "data/songs/song_data_manager.h"

#include <algorithm>

#include "data/constants/const.h"
#include "data/constants/item_const_data.h"
#include "engine/core/log.h"
#include "engine/host/device.h"

namespace hm {
namespace {

constexpr int hotTag = 2;

void SortForDisplay(std::vector<SongPtr>& songs) {
    // Stable, so songs with equal `SortId` keep the order they had.
    std::ranges::stable_sort(songs, {}, &SongLevelData::SortId);
}

std::string_view OverseasCatalogue(std::string_view language) {
    if (language == "Vietnamese") return "vn";
    if (language == "Japanese") return "jp";
    if (language == "ChineseTraditional") return "tw";
    // A language without a table of its own gets "us".
    return language == "Russian" ? "rs" : "us";
}

}  // namespace

SongDataManager::SongDataManager() : SongLevelDataSortList(mItemArray) {
    for (const SongPtr& song : mItemArray) {
        // The hot tag is tested first, so a hot song for diamonds goes to the hot list alone.
        if (song->RightUpTag == hotTag) {
            HotSongList.push_back(song);
        } else if (song->LockType() == LOCKTYPE::DIAMOND) {
            DiamondSongList.push_back(song);
        }
        // Parses the unlock type of every song, hot ones included, so a text that is no integer
        // makes the constructor throw.
        mSongTypes[song->_UnlockType()].push_back(song);
    }
    SortForDisplay(SongLevelDataSortList);
}

std::string SongDataManager::TableName() {
    if (Const::CHANNEL() == Const::ChannelEnum::ZNCN) {
        Log::Error("读国内sounddata表");
        return "Tables/SoundData_cn";
    }
    const bool alternative = Const::SelectedChannel() == ItemConstData::songdata;
    // Japanese gives "Tables/SoundData_jp", or "Tables/SoundData_jp_sound_140" on the alternative
    // channel.
    std::string name = fmt::format("Tables/SoundData_{}{}", OverseasCatalogue(Global<Device>().SystemLanguage()),
                                   alternative ? "_sound_140" : "");
    Log::Error("读sounddata表:{}", name);
    return name;
}

SongPtr SongDataManager::GetLockHotSong() {
    SortForDisplay(HotSongList);
    return HotSongList.empty() ? nullptr : HotSongList.front();
}

SongPtr SongDataManager::GetDiamondSong() {
    SortForDisplay(DiamondSongList);
    // The lock state is read at each call, so a song unlocked meanwhile is passed over.
    const auto locked = std::ranges::find(DiamondSongList, 0, &SongLevelData::IsUnLock);
    return locked == DiamondSongList.end() ? nullptr : *locked;
}

SongPtr SongDataManager::CreatOneDIYData(const DIYData& diyData) {
    // `UnlockType`, `UnlockNum` and `Hard` stay empty, so their numeric getters, and `LockType`
    // with them, throw for this record.
    return std::make_shared<SongLevelData>(SongLevelData{
        .SongId = diyData.songId,
        .Name = diyData.songName,
        .Reward = "300",
        .Note = diyData.noteName,
        .Scene = std::to_string(diyData.sceneId),
        .File = diyData.audioPath,
        .JumpTime = "0",
        .JumpDuring = "0",
        .diyType = diyData.type,
        .maxScore = diyData.score,
        .cupGetNum = diyData.cup,
    });
}

}  // namespace hm
