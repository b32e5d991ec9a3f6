#include "content/audio/sound_manager.h"

#include <gmock/gmock.h>

#include "content/audio/back_music.h"
#include "content/audio/click_sound_effect.h"
#include "content/audio/music_context.h"
#include "content/audio/sound_effect_manager.h"
#include "content/localisation/language_manager.h"
#include "content/resources/resource_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/notices/toast_wnd.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct FakeContext : MusicContext {
    bool IsRunInProgress() const override { return running; }
    bool IsEnteringGame() const override { return entering; }
    std::optional<int> SecondListedSongId() const override { return listed; }

    bool running = false;
    bool entering = false;
    std::optional<int> listed;
};

/// Plays the game's own content.
class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        App().Provide<MusicContext>(context);
        const auto resources = ResourceManager::Instance();
        bool ready = false;
        resources->BeginInit([&] { resources->LoadAllConfig([&] { ready = true; }); });
        ASSERT_TRUE(app.AwaitInRealTime([&] { return ready; }));

        object->SetActive(false);
        sound = object->Add<SoundManager>();
        sound->sounds = {{"buttonDown"}, {"levelUp", false, 0.5f}};
        object->SetActive(true);
    }

    void AwaitFetches() {
        ASSERT_TRUE(app.AwaitInRealTime([&] { return sound->GetLoadingList().empty(); }));
    }

    void Request(const std::string& song) {
        sound->PlayMusic(song, 1, 0, 0, true);
        AwaitFetches();
    }

    std::vector<Ref<AudioSource>> Playing() const {
        auto sources = object->GetAll<AudioSource>();
        std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
        return sources;
    }

    std::vector<AudioClipPtr> PlayingClips() const {
        std::vector<AudioClipPtr> clips;
        for (const auto& source : Playing()) clips.push_back(source->Clip());
        return clips;
    }

    static AudioClipPtr Song(const std::string& file) { return ResourceManager::Instance()->LoadAudio(file); }

    TestApp app;
    std::shared_ptr<FakeContext> context = std::make_shared<FakeContext>();
    Ref<SceneObject> object = SceneObject::Create("sound");
    Ref<SoundManager> sound;
};

TEST_F(SoundManagerTest, TheNextSongFadesInAtThePositionOfTheLast) {
    sound->PlayMusic("1001", 1, 0, 0, false);
    EXPECT_EQ(sound->GetPlayState("Songs/1001.mp3"), PlayState::load);
    AwaitFetches();
    app.RunSeconds(5);
    EXPECT_EQ(sound->GetPlayState("Songs/1001.mp3"), PlayState::play);
    Request("Songs/1001.mp3");
    ASSERT_THAT(PlayingClips(), ElementsAre(Song("1001")));
    EXPECT_NEAR(Playing()[0]->Time(), 4.9, 0.05);
    EXPECT_TRUE(Playing()[0]->Loop());

    Request("1002");
    app.RunSeconds(0.25);
    const auto both = Playing();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0]->Volume(), 0.75, 0.04);
    EXPECT_NEAR(both[1]->Volume(), 0.25, 0.04);
    EXPECT_NEAR(both[0]->Time(), both[1]->Time(), 1e-3);

    Request("1001");  // Back again, in the middle of the fade.
    app.RunSeconds(1.1);
    ASSERT_THAT(PlayingClips(), ElementsAre(Song("1001")));
    EXPECT_EQ(Playing()[0]->Volume(), 1);
    EXPECT_GT(Playing()[0]->Time(), 6);
    EXPECT_EQ(sound->GetPlayState("Songs/1002.mp3"), PlayState::stop);
}

TEST_F(SoundManagerTest, MusicStaysSilentWhenStoppedSwitchedOffOrDuringARun) {
    const auto expectSilence = [&](const char* when) {
        app.RunSeconds(0.5);
        EXPECT_THAT(Playing(), IsEmpty()) << when;
    };
    Request("1001");
    sound->StopMusic();
    expectSilence("stopped before it was heard");

    context->running = true;
    Request("1001");
    expectSilence("during a run");
    context->running = false;

    Request("1002");
    app.RunSeconds(0.5);
    ASSERT_THAT(Playing(), Not(IsEmpty()));
    sound->SwitchMusicState();
    Request("1003");
    expectSilence("switched off");
}

// The first notice of a launch shows too: an unforced one would be swallowed.
TEST_F(SoundManagerTest, AFailedFetchToastsAtOnceUnlessASongIsBeingEntered) {
    const auto toast = SceneObject::Create("toast")->Add<ToastWnd>();
    toast->toastBg = toast->Object().Add<CanvasGroup>();
    toast->toastBg->alpha = 0;
    toast->toastContent = toast->Object().Add<Text>();

    Request("1001");
    context->entering = true;
    Request("missing");
    EXPECT_EQ(toast->toastBg->alpha, 0);
    context->entering = false;
    Request("missing");
    EXPECT_GT(toast->toastBg->alpha, 0.5f);
    EXPECT_EQ(toast->toastContent->GetText(), LanguageManager::GetValidatedString("net_connection_failed"));
    EXPECT_EQ(sound->currentPlayedMusicName, "Songs/1001.mp3");
}

TEST_F(SoundManagerTest, HomeMusicIsTheLastSongPlayedOrElseTheListsOrElseTheFirst) {
    const int first = SongDataManager::Instance().GetFirstItem()->SongId;
    const struct {
        int lastPlayed;
        std::optional<int> listed;
        int expected;
    } cases[] = {{1003, 1002, 1003}, {0, 1002, 1002}, {0, std::nullopt, 1002}, {-77, 1002, first}};
    for (const auto& [lastPlayed, listed, expected] : cases) {
        PlainStore().SetInt("lastPlaySongId", lastPlayed);
        context->listed = listed;
        GlobalFunc::PlayBackMusic();
        AwaitFetches();
        EXPECT_EQ(GameDataManager::Instance()->PlaySongId(), expected);
        EXPECT_EQ(sound->currentPlayedMusicName, fmt::format("Songs/{}.mp3", expected));
    }
}

TEST_F(SoundManagerTest, TheEleventhEffectTakesTheSourceWithTheShortestClip) {
    sound->SwitchSfxState();
    sound->Play(SoundManager::Sound{0});
    EXPECT_THAT(Playing(), IsEmpty());

    for (int i = 0; i < 10; ++i) sound->Play(SoundManager::Sound{i == 3 ? 0 : 1}, /*ignore_sfx_off=*/true);
    const AudioClipPtr shortest = Playing().at(3)->Clip();
    ASSERT_LT(shortest->Length(), Playing()[0]->Clip()->Length());
    sound->PlaySfx(1, 0.5f, 1);
    EXPECT_THAT(PlayingClips(), Not(Contains(shortest)));
    EXPECT_EQ(Playing().at(3)->Volume(), 0.25f);
}

TEST_F(SoundManagerTest, EveryNamedEffectHasItsClipAndFollowsTheSwitch) {
    const auto effects = SoundEffectManager::Instance();
    const auto button = SceneObject::Create("button")->Add<Button>();
    button->Object().Add<ClickSoundEffect>()->type = SoundEffectType::cheer;
    app.RunFrames();

    std::set<AudioClipPtr> heard;
    for (int type = 0; type <= static_cast<int>(SoundEffectType::coin1503); ++type) {
        effects->PlaySoundEffect(SoundEffectType{type});
        heard.insert(effects->audioSource->Clip());
    }
    EXPECT_EQ(heard.size(), 12u);

    button->onClick.Emit();
    sound->SwitchSoundEffectState();
    effects->PlaySoundEffect(SoundEffectType::dead);
    EXPECT_TRUE(effects->audioSource->IsPlaying());
    EXPECT_EQ(effects->audioSource->Clip()->name, "cheer");
}

}  // namespace
}  // namespace hm
