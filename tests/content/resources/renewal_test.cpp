#include <chrono>

#include "content/resources/download_signals.h"
#include "content/resources/resmgr_native.h"
#include "data/songs/song_data_manager.h"
#include "data/table/loaded_texts.h"
#include "engine/audio/audio_clip.h"
#include "engine/format/strings.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "hostile_network.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr char newCover[] = "resources/Images/cover_2001.png";

/// A device that holds the new song, its chart and its cover from the server's second version, while the server has
/// published a third that renews all three.
class RenewalOfACachedCopy : public HostileNetwork {
protected:
    RenewalOfACachedCopy() {
        next[newCover] = Built("resources/Images/cover_1001.png");
        published = Published(2, next);
        for (const auto& [path, bytes] : published) nginx.Put("android/" + path, bytes);
        renewed = next;
        renewed[newSong] = Built("resources/Songs/1003.mp3");
        renewed[newChart] = Built("resources/Notes/1003.txt");
        renewed[newCover] = Built("resources/Images/cover_1002.png");
    }

    /// The device fetches the second version's copies; then the server publishes the third, and a session that only
    /// checks the server flags the copies as renewed.
    void CacheTheSecondVersionAndRenewIt() {
        StartUp();
        AskForTheNewSong(nginx.Url(), true);
        ASSERT_NE(Cover("cover_2001"), nullptr);
        for (const char* path : {newSong, newChart, newCover})
            ASSERT_TRUE(ReadFile(Cache() / path) == next[path]) << path;
        for (const auto& [path, bytes] : Published(3, renewed)) nginx.Put("android/" + path, bytes);
        ListOnly(nginx.Url());
        for (const char* path : {newSong, newChart, newCover}) ASSERT_TRUE(Cached(path)->HasNewerListedCopy()) << path;
    }

    SpritePtr Cover(const std::string& file) {
        std::optional<SpritePtr> result;
        Manager().LoadTexture(file, [&](const SpritePtr& sprite) { result = sprite; });
        Drain();
        EXPECT_TRUE(result) << "no callback";
        return result.value_or(nullptr);
    }

    static std::string PixelsOf(const Picture& picture) {
        return {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Color32)};
    }
    static float Seconds(const std::string& bytes) { return AudioClip::Stream("expected", bytes)->Length(); }

    std::size_t Requests(std::string_view path) const {
        return std::ranges::count_if(nginx.Requests(), [&](const auto& line) {
            return line.starts_with("/android/" + std::string(path) + " ");
        });
    }

    Files renewed;
};

TEST_F(RenewalOfACachedCopy, AReadableCopyIsReadAtOnceAndItsRenewalComesInTheBackgroundForTheNextLoad) {
    CacheTheSecondVersionAndRenewIt();
    StartUp(nginx.Url());
    const std::size_t songRequests = Requests(newSong);

    // Entering a game gives the player's own loads the way, and the renewal must not be what gives way.
    DownloadSignals::Instance().isEnteringGame = [] { return true; };
    std::shared_ptr<AudioClip> clip;
    std::optional<std::string> chart;
    Manager().LoadAudio(
        "2001", [&](const auto& loaded) { clip = loaded; }, [](float, const std::string&) {});
    Manager().LoadText("Notes/2001", [&](const auto& text) { chart = text; });
    SpritePtr cover;
    Manager().LoadTexture("cover_2001", [&](const SpritePtr& sprite) { cover = sprite; });
    ASSERT_TRUE(app.AwaitInRealTime([&] { return clip && chart && cover; }, 5));
    EXPECT_EQ(clip->Length(), Seconds(next[newSong])) << "the copy on the device plays";
    EXPECT_TRUE(chart == next[newChart]) << "the chart on the device is read";
    EXPECT_TRUE(PixelsOf(cover->texture->Pixels()) == PixelsOf(Picture::Decode(next[newCover]).value()));
    Drain();
    DownloadSignals::Instance().isEnteringGame = nullptr;
    EXPECT_EQ(Requests(newSong), songRequests + 1);
    EXPECT_TRUE(ReadFile(Cache() / newSong) == renewed[newSong]);
    EXPECT_TRUE(ReadFile(Cache() / newChart) == renewed[newChart]);
    EXPECT_TRUE(ReadFile(Cache() / newCover) == renewed[newCover]);

    // The clip of the older copy goes on reading the file that it was made from.
    std::int64_t frames = 0;
    EXPECT_NO_THROW(frames = clip->OpenReader()->Format().frames);
    EXPECT_EQ(frames, clip->Samples());

    // The next session reads the renewals from the cache, and has nothing more to fetch.
    StartUp(nginx.Url());
    EXPECT_EQ(Audio("2001")->Length(), Seconds(renewed[newSong]));
    EXPECT_TRUE(Text("Notes/2001") == renewed[newChart]);
    EXPECT_TRUE(PixelsOf(Cover("cover_2001")->texture->Pixels()) ==
                PixelsOf(Picture::Decode(renewed[newCover]).value()));
    EXPECT_EQ(Requests(newSong), songRequests + 1);
    EXPECT_FALSE(Cached(newSong)->needupdate);
}

TEST_F(RenewalOfACachedCopy, ACopyThatCannotBeReadWaitsForItsRenewalAndIsNoneWhenThatFailsToo) {
    const struct {
        const char* what;
        const char* path;
        /// What a load of the file gives, in a form to compare with the bytes of a copy.
        std::function<std::optional<std::string>()> read;
        std::function<std::string(const std::string&)> ofCopy;
    } cases[] = {
        {"a song that does not decode", newSong,
         [this]() -> std::optional<std::string> {
             const auto clip = Audio("2001");
             return clip ? std::optional(fmt::format("{} s", clip->Length())) : std::nullopt;
         },
         [](const std::string& bytes) { return fmt::format("{} s", Seconds(bytes)); }},
        {"a chart that does not parse", newChart, [this] { return Text("Notes/2001"); },
         [](const std::string& bytes) { return bytes; }},
        {"a picture that does not decode", newCover,
         [this]() -> std::optional<std::string> {
             const auto sprite = Cover("cover_2001");
             return sprite ? std::optional(PixelsOf(sprite->texture->Pixels())) : std::nullopt;
         },
         [](const std::string& bytes) { return PixelsOf(Picture::Decode(bytes).value()); }},
    };
    for (const auto& [what, path, read, ofCopy] : cases) {
        SCOPED_TRACE(what);
        CacheTheSecondVersionAndRenewIt();
        // As long as the copy that it stands for, such as a page that a network put in a file's place.
        ASSERT_FALSE(WriteFileAtomically(Cache() / path, std::string(next[path].size(), '<')));

        // A server that lists the renewal but fails to send it leaves nothing to read.
        for (const auto& [file, bytes] : Published(3, renewed)) {
            rogue.On("/android/" + file, ScriptedServer::Reply(file == path ? 404 : 200, bytes));
        }
        StartUp(rogue.Url());
        const auto unread = read();
        EXPECT_FALSE(unread) << unread->size() << " bytes";
        EXPECT_FALSE(rogue.Requests("/android/" + std::string(path)).empty());

        // One that sends it gives the renewal to the load that waits for it.
        StartUp(nginx.Url());
        EXPECT_TRUE(read() == ofCopy(renewed[path]));
        EXPECT_TRUE(ReadFile(Cache() / path) == renewed[path]);

        fs::remove_all(Cache());
        for (const auto& [file, bytes] : published) nginx.Put("android/" + file, bytes);
    }
}

TEST_F(RenewalOfACachedCopy, ARenewalThatFailsSessionAfterSessionLeavesTheCopyOnTheDeviceUntilAGoodServerSendsIt) {
    const struct {
        const char* what;
        std::function<ScriptedServer::Answer(const std::string& bytes)> answer;
    } cases[] = {
        {"a sign-in page", [](const std::string&) { return ScriptedServer::Reply(200, "<html>Sign in</html>"); }},
        {"wrong bytes of the listed size",
         [](const std::string& bytes) { return ScriptedServer::Reply(200, std::string(bytes.size(), 'x')); }},
        {"not found", [](const std::string&) { return ScriptedServer::Reply(404, "Not found"); }},
    };
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        CacheTheSecondVersionAndRenewIt();
        for (const auto& [file, bytes] : Published(3, renewed)) {
            const bool isRenewal = file == newSong || file == newChart || file == newCover;
            rogue.On("/android/" + file, isRenewal ? answer(bytes) : ScriptedServer::Reply(200, bytes));
        }
        for (int session = 0; session < 3; ++session) {
            SCOPED_TRACE(session);
            StartUp(rogue.Url());
            for (int load = 0; load < 2; ++load) {
                const auto clip = Audio("2001");
                ASSERT_NE(clip, nullptr);
                EXPECT_EQ(clip->Length(), Seconds(next[newSong]));
                EXPECT_TRUE(Text("Notes/2001") == next[newChart]);
                const auto cover = Cover("cover_2001");
                ASSERT_NE(cover, nullptr);
                EXPECT_TRUE(PixelsOf(cover->texture->Pixels()) == PixelsOf(Picture::Decode(next[newCover]).value()));
            }
            Drain();
            for (const char* path : {newSong, newChart, newCover}) {
                EXPECT_TRUE(ReadFile(Cache() / path) == next[path]) << path;
            }
            StartUp();
            EXPECT_EQ(Audio("2001")->Length(), Seconds(next[newSong])) << "offline";
        }
        EXPECT_FALSE(rogue.Requests("/android/" + std::string(newSong)).empty());

        StartUp(nginx.Url());
        Audio("2001");
        Text("Notes/2001");
        Cover("cover_2001");
        Drain();
        for (const char* path : {newSong, newChart, newCover}) {
            EXPECT_TRUE(ReadFile(Cache() / path) == renewed[path]) << path;
        }

        fs::remove_all(Cache());
        for (const auto& [file, bytes] : published) nginx.Put("android/" + file, bytes);
    }
}

TEST_F(RenewalOfACachedCopy, ABuiltInSongWhoseRenewalTheServerListsIsRenewedInTheBackground) {
    constexpr char builtInSong[] = "resources/Songs/1001.mp3";
    Files renewedBuiltIn = next;
    renewedBuiltIn[builtInSong] = Built("resources/Songs/1003.mp3");
    for (const auto& [path, bytes] : Published(3, renewedBuiltIn)) nginx.Put("android/" + path, bytes);

    StartUp(nginx.Url());
    EXPECT_EQ(Audio("1001")->Length(), Seconds(installed[builtInSong])) << "the built-in copy plays at once";
    Drain();
    EXPECT_EQ(Requests(builtInSong), 1u);
    EXPECT_TRUE(ReadFile(Cache() / builtInSong) == renewedBuiltIn[builtInSong]);

    StartUp();
    EXPECT_EQ(Audio("1001")->Length(), Seconds(renewedBuiltIn[builtInSong])) << "offline, the next session";
    StartUp(nginx.Url());
    Audio("1001");
    Drain();
    EXPECT_EQ(Requests(builtInSong), 1u) << "a later session fetches it again";

    // An update of the game ships a copy newer than any that the cache took, and a server of the build's own version
    // has nothing newer than the build.
    fs::remove_all(install.Path() / "content");
    Install(Published(4, installed));
    for (const int serverVersion : {3, 4}) {
        if (serverVersion == 4) {
            for (const auto& [path, bytes] : Published(4, renewedBuiltIn)) nginx.Put("android/" + path, bytes);
        }
        StartUp(nginx.Url());
        EXPECT_EQ(Audio("1001")->Length(), Seconds(installed[builtInSong])) << "server " << serverVersion;
        Drain();
        EXPECT_FALSE(fs::exists(Cache() / builtInSong)) << "server " << serverVersion;
    }
    EXPECT_EQ(Requests(builtInSong), 1u);
}

TEST_F(ResourceFixture, TheSongTableAloneTellsWhichFilesAreReadFromOneRelease) {
    Launch();
    // Two records share an audio file, and no name says which chart goes with which song.
    LoadedTexts::Instance().Set(SongDataManager::TableName(),
                                "captions\nSongId\tName\tUnlockType\tFile\tNote\n1\tEasy\t0\tnight\teasy\n"
                                "2\tHard\t0\tnight\thard\n3\tDawn\t0\tdawn\tfirst light\n");
    using testing::UnorderedElementsAre;
    EXPECT_THAT(ResourceManager::PartnersOf("Songs/night.mp3"),
                UnorderedElementsAre("Notes/easy.txt", "Notes/hard.txt"));
    EXPECT_THAT(ResourceManager::PartnersOf("Notes/easy.txt"),
                UnorderedElementsAre("Songs/night.mp3", "Notes/hard.txt"));
    EXPECT_THAT(ResourceManager::PartnersOf("Notes/first light.txt"), UnorderedElementsAre("Songs/dawn.mp3"));
    EXPECT_THAT(ResourceManager::PartnersOf("Images/cover_2001.png"), testing::IsEmpty());
}

}  // namespace
}  // namespace hm
