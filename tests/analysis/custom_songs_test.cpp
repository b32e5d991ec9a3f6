/*
 * Covers two pieces of state around custom songs: the stored list of names, and the length of the
 * song being played when a new clip arrives.
 */
#include <gmock/gmock.h>

#include "analysis/songs/diy_sound_asset.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "engine/storage/key_value_store.h"
#include "support/audio_files.h"
#include "support/test_app.h"

namespace hm {
namespace {

using namespace testing;

TEST(CustomSongs, TheSavedListComparesWholeNamesAndSurvivesARestart) {
    TestApp app;
    // Rain comes twice and is kept once. Rain|bow holds the list's own separator and must not be
    // taken for Rain and bow.
    for (const char* name : {"Rainbow", "Rain", "Rain|bow", "Rain", "bow"}) {
        DIYSoundDataManager::Instance().SaveDIYSong(name);
    }
    app.Restart();
    auto& songs = DIYSoundDataManager::Instance();
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Rainbow", "Rain", "Rain|bow", "bow"));
    songs.RemoveSavedDIYSong("Rain");
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Rainbow", "Rain|bow", "bow"));
    songs.RemoveSavedDIYSong("Rain|bow");
    EXPECT_THAT(songs.GetSavedDIYSong(), ElementsAre("Rainbow", "bow"));

    // An empty entry, as between the two bars, is dropped at the next save.
    PlainStore().SetString("SavedDIYSongList", "A||B");
    songs.SaveDIYSong("C");
    EXPECT_EQ(PlainStore().GetString("SavedDIYSongList"), "A|B|C");
}

TEST(CustomSongs, ANewClipNeverChangesTheLengthOfACatalogueSong) {
    const TestApp app;
    const auto playing = std::make_shared<SongLevelData>();
    playing->SongTime = "90000";
    auto& asset = DIYSoundAsset::Instance();
    asset.playingSong = [playing] { return playing; };
    const auto clip = std::make_shared<AudioClip>("clip", Tone(1.5));

    asset.SetDIYAudioClip(clip);
    EXPECT_EQ(playing->SongTime, "90000");
    // With diyType 1 the clip does set the length, in milliseconds: 1.5 s becomes 1500.
    playing->diyType = 1;
    asset.SetDIYAudioClip(clip);
    EXPECT_EQ(playing->SongTime, "1500");
}

}  // namespace
}  // namespace hm
