#include "content/audio/sound_effect_manager.h"
#include "content/localisation/language_manager.h"
#include "content/sprites/built_in_image_atlas.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/const.h"
#include "data/songs/note_data.h"
#include "data/songs/song_data_manager.h"
#include "data/table/table_parser.h"
#include "engine/audio/audio_clip.h"
#include "resource_fixture.h"

namespace hm {
namespace {

/// The game with the content that the build has made.
class BuiltInContent : public ResourceFixture {
protected:
    BuiltInContent() {
        std::filesystem::remove_all(install.Path() / "content");
        std::filesystem::create_directory_symlink(ProgramFolder() / "content", install.Path() / "content");
        StartUp();
    }
};

TEST_F(BuiltInContent, ItsVersionFilesAgreeAndItsTablesAreRead) {
    EXPECT_FALSE(app.Logged("不匹配"));
    EXPECT_GT(CarDataManager::Instance().GetAllCount(), 0);
    for (const char* language : LanguageManager::languageNames) {
        LanguageManager::UseLanguage(language);
        EXPECT_EQ(LanguageManager::usedLanguage(), language);
        EXPECT_NE(LanguageManager::GetString("net_connection_failed"), "net_connection_failed");
    }
}

TEST_F(BuiltInContent, ItsSoundEffectsAreFound) {
    const auto effects = SoundEffectManager::Instance();
    app.RunFrames();
    ASSERT_TRUE(effects->soundEffectCliplipDic.contains("click"));
    EXPECT_GT(effects->soundEffectCliplipDic["click"]->Length(), 0);
}

TEST_F(BuiltInContent, EverySongHasItsAudioChartAndCover) {
    BuiltInImageAtlas covers;
    const auto& songs = SongDataManager::Instance().GetAllItem();
    ASSERT_FALSE(songs.empty());
    for (const auto& song : songs) {
        SCOPED_TRACE(song->Name);
        const auto clip = Audio(song->File);
        ASSERT_NE(clip, nullptr);
        const auto chart = TableParser::ParseValue<NoteData>(Text(Const::GetNotePath(song->Note)).value_or(""));
        ASSERT_TRUE(chart);
        EXPECT_LT(chart->back().StartTime, clip->Length() * 1000);
        EXPECT_NE(covers.GetSprite(song->Cover), nullptr);
    }

    SpritePtr cover;
    Manager().LoadTexture(songs.front()->Cover, [&](SpritePtr sprite) { cover = sprite; });
    Drain();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Size(), covers.GetSprite(songs.front()->Cover)->Size());
}

}  // namespace
}  // namespace hm
