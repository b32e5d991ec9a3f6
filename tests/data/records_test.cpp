/*
 * Checks the song, car and mileage records, from the table text they are read from to the saved
 * state they answer with. The fixture puts three small tables into LoadedTexts before a test body
 * asks for a manager, and counts the unlock signals. The tests then go through the singletons, so
 * an unlock written through one record shows in another manager's answers. The last two cover
 * custom songs, which come from saved settings and chart files.
 */
#include <gmock/gmock.h>

#include "data/cars/car_data_manager.h"
#include "data/constants/const.h"
#include "data/constants/item_const_data.h"
#include "data/data_signals.h"
#include "data/mileage/mile_reward_data.h"
#include "data/songs/note_data_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/host/device.h"
#include "framework/utility/file_utility.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

std::vector<int> Ids(const std::vector<SongPtr>& songs) {
    std::vector<int> ids;
    for (const SongPtr& song : songs) ids.push_back(song->SongId);
    return ids;
}

class Records : public testing::Test {
protected:
    Records() {
        LoadedTexts& texts = LoadedTexts::Instance();
        // SortId falls as SongId rises, so a list sorted by one cannot pass for a list sorted by
        // the other.
        texts.Set("Tables/SoundData_cn",
                  "c\nSongId\tSortId\tRightUpTag\tUnlockType\n1\t50\t2\t1\n2\t40\t0\t1\n3\t30\t1\t1\n4\t20\t2\t2\n5\t10"
                  "\t0\t3");
        texts.Set("Tables/CarData_cn", "c\nCarId\tCarLockType\n31\t5\n32\t3");
        texts.Set("Tables/MileRewardData", "c\nID\tRewardType\tRewardID\n1\t1\t31\n2\t2\t1901\n3\t3\t0");
        DataSignals::Instance().SongUnlocked.ConnectForever([this] { ++songsCounted; });
        DataSignals::Instance().CarUnlocked.ConnectForever([this] { ++carsCounted; });
    }

    TestApp app;
    int songsCounted = 0;
    int carsCounted = 0;
};

TEST_F(Records, SongsAreListedByTagLockAndOrder) {
    SongDataManager& songs = SongDataManager::Instance();
    // Tag 2 marks songs 1 and 4. They are not sorted by SortId, which would put song 4 (20) before
    // song 1 (50).
    EXPECT_THAT(Ids(songs.HotSongList), ElementsAre(1, 4));
    EXPECT_THAT(Ids(songs.DiamondSongList), ElementsAre(2, 3));
    EXPECT_THAT(Ids(songs.mSongTypes[1]), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(songs.SongLevelDataSortList), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_EQ(songs.GetItem(5)->LockType(), LOCKTYPE::OPEN);

    // Among the locked diamond songs the lowest SortId comes first: 30 is song 3, then 40 is song
    // 2. Once both are unlocked the answer is null.
    for (const int next : {3, 2}) {
        ASSERT_EQ(songs.GetDiamondSong()->SongId, next);
        songs.GetItem(next)->SetIsUnLock(1);
    }
    EXPECT_FALSE(songs.GetDiamondSong());
    EXPECT_THAT(Ids(GameDataManager::GetRecommendSongs()), ElementsAre(1, 4));

    GameDataManager::UnlockAllLevels();
    EXPECT_EQ(songs.GetLockHotSong()->SongId, 4);
    EXPECT_THAT(Ids(GameDataManager::GetRecommendSongs()), ElementsAre(AnyOf(1, 2, 3, 4)));
}

// Writing 0 raises no signal, the first 1 raises one for the song and one for the car, and the
// second 1 raises none, so both counts equal the value written in each pass. The play count is set
// back to 4 every time to show that it returns to 0 even when nothing new is unlocked.
TEST_F(Records, AnUnlockIsCountedOnce) {
    for (const int value : {0, 1, 1}) {
        DataManager::SetRecommendCarPlaySongNumber(4);
        SongDataManager::Instance().GetItem(2)->SetIsUnLock(value);
        CarDataManager::Instance().GetItem(31)->SetIsUnLock(value);
        EXPECT_EQ(std::pair(songsCounted, carsCounted), std::pair(value, value));
        EXPECT_EQ(DataManager::RecommendCarPlaySongNumber(), 0);
    }
}

TEST_F(Records, TheNextMileageRewardSkipsAnOwnedCarAndStaysAtTheLast) {
    const MileRewardDataManager& rewards = MileRewardDataManager::Instance();
    EXPECT_EQ(rewards.GetNextMileReward()->ID, 1);

    CarDataManager::Instance().GetItem(31)->SetIsUnLock(1);
    // Reward 1 is car 31 and is passed over once that car is owned. Unlocking 2 leads to 3, and
    // unlocking 3 leads no further. That repeated unlock of 3 is signalled again, hence the total
    // of three.
    for (const int expected : {2, 3, 3}) {
        EXPECT_EQ(rewards.GetNextMileReward()->ID, expected);
        rewards.GetNextMileReward()->SetIsUnLock(1);
    }
    EXPECT_EQ(songsCounted, 3);
}

TEST_F(Records, OverseasTablesFollowTheLanguageTheTagAndThePlatform) {
    Const::SetChannel(Const::ChannelEnum::OverSea);
    const std::pair<const char*, std::string> cases[] = {
        {"vi-VN", "vn"}, {"ja-JP", "jp"}, {"zh-Hant", "tw"}, {"ru-RU", "rs"}, {"zh-Hans", "us"}};
    // The last locale matters beyond the loop: zh-Hans yields the us table, and the tagged name
    // checked below is built on it.
    for (const auto& [locale, code] : cases) {
        Global<Device>().locale = locale;
        EXPECT_EQ(SongDataManager::TableName(), "Tables/SoundData_" + code);
    }
    Const::SetSelectedChannel(ItemConstData::songdata);
    EXPECT_EQ(SongDataManager::TableName(), "Tables/SoundData_us_sound_140");

    EXPECT_EQ(CarDataManager::TableName(), "Tables/CarData");
    Global<Device>().platform = Platform::IPhone;
    EXPECT_EQ(CarDataManager::TableName(), "Tables/CarData_ios");
}

TEST_F(Records, ACustomSongComesBackWithItsBestCups) {
    const DIYData saved{"Rain", GlobalFunc::GetDIYSongId("Rain"), "file:///music/Rain.ogg", "Rain", 2002, 1};
    saved.WriteToPresis();
    // The lower count comes second and must not replace the higher one, so the restart has to
    // bring back 2.
    for (const int cups : {2, 1}) DIYData::SetDIYCup(SongDataManager::CreatOneDIYData(saved), cups);
    app.Restart();

    DIYData read;
    read.GetFromPresis("Rain");
    const SongPtr song = SongDataManager::CreatOneDIYData(read);
    EXPECT_LT(song->SongId, 0);
    EXPECT_EQ(song->File, saved.audioPath);
    EXPECT_EQ(std::tuple(song->_Scene(), song->_Reward(), song->diyType, song->cupGetNum), std::tuple(2002, 300, 1, 2));

    // The object still holds Rain's values here, so a name that was never saved has to clear the
    // old path.
    read.GetFromPresis("Rainbow");
    EXPECT_EQ(read.audioPath, "");
}

TEST_F(Records, ACustomChartIsSeenAfterTheNextPreload) {
    NoteDataManager& notes = NoteDataManager::Instance();
    notes.PreLoadDIY();
    ASSERT_TRUE(FileUtility::SafeWriteAllBytes(
        notes.DIYNotePath + "/Op. 9.txt", "c\nStartTime\tDuring\tLineY\tLine1\tLine4\n12345\t500\t1\t1101\t1201\n"));
    EXPECT_FALSE(notes.LoadDIY("Op. 9"));

    notes.PreLoadDIY();
    const NoteData row = TableParser::ParseValue<NoteData>(notes.LoadDIY("Op. 9").value()).value().at(0);
    EXPECT_EQ(row.During, 500);
    EXPECT_THAT(row.Lines(), ElementsAre(1101, 0, 0, 1201, 0));
}

}  // namespace
}  // namespace hm
