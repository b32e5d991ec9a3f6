/*
 * Drives the resource manager against a scripted server while cached files are damaged, blocked by
 * folders or overtaken by newer publications, and checks that a press on the song still brings a
 * good copy. A test scripts the server's answers with Publish, starts a session, asks for the song
 * or chart, then judges by the requests the server counted and the bytes left in the cache.
 * Publishing comes before the session that should see it; publishing again afterwards leaves that
 * session with an outdated listing.
 */
#include "content/resources/resmgr_native.h"
#include "engine/storage/files.h"
#include "resource_fixture.h"
#include "support/scripted_server.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr char songPath[] = "resources/Songs/2001.mp3";
constexpr char chartPath[] = "resources/Notes/2001.txt";

// Throws through value() if the file cannot be read, so no test goes on to compare empty bytes.
std::string Catalogue(const std::string& path) {
    return ReadFile(ProgramFolder() / "content/android" / path).value();
}

/// A song and its chart that only the server has, of realistic size.
class HealingCache : public ResourceFixture {
protected:
    /// Publishes the built-in files and the song with these bytes.
    void Publish(int version, const std::string& song,
                 const std::string& chart = Catalogue("resources/Notes/1001.txt")) {
        // The song goes into a copy of the built-in set, so the published tables list it while
        // builtIn stays without it.
        Files files = builtIn;
        files[songPath] = song;
        files[chartPath] = chart;
        for (const auto& [path, bytes] : Published(version, files)) Answer(path, bytes);
    }

    void Answer(const std::string& path, const std::string& bytes) {
        // Replaces one answer and leaves the tables alone, so a test can serve bytes that no
        // listing names.
        server.On("/android/" + path, ScriptedServer::Reply(200, bytes));
    }
    std::size_t Requests(const std::string& path) const { return server.Requests("/android/" + path).size(); }
    // Checks for a regular file first, so a folder standing at the path counts as absent and is
    // not read.
    bool InTheCache(const std::string& path, const std::string& bytes) const {
        return fs::is_regular_file(Cache() / path) && ReadFile(Cache() / path) == bytes;
    }

    /// Fetches the song and its chart in a session of their own.
    void Fetch() {
        // Needs a Publish with the default chart beforehand, since the text is compared with the
        // chart member. The assertions end only this helper, not the calling test.
        StartUp(server.Url());
        ASSERT_NE(Audio("2001"), nullptr);
        ASSERT_TRUE(Text("Notes/2001") == chart);
    }

    const std::string song = Catalogue("resources/Songs/1001.mp3");
    const std::string otherSong = Catalogue("resources/Songs/1002.mp3");
    const std::string chart = Catalogue("resources/Notes/1001.txt");
    ScriptedServer server;
};

TEST_F(HealingCache, ACopyThatIsGoneOrCannotBeReadIsFetchedOnThePressThatFindsItWhileTheServerIsUp) {
    const auto resize = [](std::uintmax_t length) {
        return [length](const fs::path& file) { fs::resize_file(file, length); };
    };
    // Keeps the file's length, so a comparison of sizes alone would not notice the damage.
    const auto zero = [](const fs::path& file) {
        ASSERT_FALSE(WriteFileAtomically(file, std::string(fs::file_size(file), '\0')));
    };
    // The cut to 100'000 bytes relies on the song being longer than that, as resize_file would
    // otherwise pad it.
    const struct {
        const char* damage;
        const char* path;
        std::function<void(const fs::path&)> harm;
    } cases[] = {
        {"the song deleted", songPath, [](const fs::path& file) { fs::remove(file); }},
        {"the song emptied", songPath, resize(0)},
        {"the song cut short", songPath, resize(100'000)},
        {"the song zeroed", songPath, zero},
        {"the chart emptied", chartPath, resize(0)},
        {"the chart zeroed", chartPath, zero},
    };
    Publish(11, song);
    for (const auto& [damage, path, harm] : cases) {
        SCOPED_TRACE(damage);
        // Each case starts from an empty cache and a whole copy, so damage from the case before
        // cannot carry over.
        fs::remove_all(Cache());
        Fetch();
        harm(Cache() / path);

        StartUp(server.Url());
        // Counted after the start, so a request made while starting up is not mistaken for the one
        // that the press must make.
        const std::size_t asked = Requests(path);
        // Compares addresses, not text, which works because the cases store songPath and chartPath
        // themselves.
        if (path == songPath) {
            EXPECT_NE(Audio("2001"), nullptr) << "the first press";
        } else {
            EXPECT_TRUE(Text("Notes/2001") == chart) << "the first press";
        }
        EXPECT_EQ(Requests(path), asked + 1);
        EXPECT_TRUE(InTheCache(path, path == songPath ? song : chart));
    }
}

TEST_F(HealingCache, ASongThatTheServerPublishesAnewDuringASessionArrivesOnThePress) {
    Publish(11, song);
    StartUp(server.Url());
    // The running session still holds the listing of version 11, so the bytes that now arrive do
    // not match it.
    Publish(12, otherSong);

    // Stops at the first success or after three tries. A song that came on the second press would
    // give {false, true} and fail the check below.
    std::vector<bool> presses;
    while (presses.size() < 3 && (presses.empty() || !presses.back())) presses.push_back(Audio("2001") != nullptr);
    EXPECT_THAT(presses, ElementsAre(true));
    EXPECT_EQ(Requests(songPath), 2u) << "the copy of the older listing, and the newer one";
    EXPECT_TRUE(InTheCache(songPath, otherSong));

    StartUp();
    EXPECT_NE(Audio("2001"), nullptr) << "offline, the next session";
}

TEST_F(HealingCache, ASongPressedBeforeTheCheckAnsweredArrivesUnderTheListingThatTheCheckBrought) {
    Publish(11, song);
    StartUp(server.Url());
    Publish(12, otherSong);
    Launch(server.Url());
    // Held before the press, so the download starts under the cache's listing of version 11 and
    // cannot finish until the check has brought version 12.
    server.Hold("/android/" + std::string(songPath));
    // The outer optional tells a callback that never came from one that delivered a null clip.
    std::optional<std::shared_ptr<AudioClip>> clip;
    Manager().LoadAudio("2001", [&](const auto& loaded) { clip = loaded; });
    int checks = 0;
    Manager().InitRemote([&] { ++checks; });
    ASSERT_TRUE(app.AwaitInRealTime([&] { return checks == 1; }, 20));
    server.Release("/android/" + std::string(songPath));
    Drain();

    ASSERT_TRUE(clip) << "no callback";
    EXPECT_NE(*clip, nullptr) << "the press";
    EXPECT_EQ(Requests(songPath), 2u) << "under the listing of the cache's tables, and under the server's";
    EXPECT_TRUE(InTheCache(songPath, otherSong));
}

TEST_F(HealingCache, ASongThatCameUnlistedDuringACheckThatTheServersNextPublicationSpoiltArrivesOnThePress) {
    Publish(11, song);
    StartUp(server.Url());
    Publish(12, otherSong);
    Launch(server.Url());
    const std::string index = "/android/allver-147.ver.txt";
    server.Hold(index);
    // Taken before InitRemote, so the count includes the held request. The earlier session's
    // requests are left out.
    const std::size_t asked = Requests("allver-147.ver.txt");
    int checks = 0;
    Manager().InitRemote([&] { ++checks; });
    std::optional<std::shared_ptr<AudioClip>> clip;
    Manager().LoadAudio("2001", [&](const auto& loaded) { clip = loaded; });
    // The earlier session only listed the song, so this is its first request.
    ASSERT_TRUE(app.AwaitInRealTime([&] { return Requests(songPath) == 1; }, 20));
    // The song comes whole, and is not the file that the cache's tables list.
    app.AwaitInRealTime([] { return false; }, 1);
    // The server publishes again between its index and its tables, so that the check under way fails.
    const std::string third = Catalogue("resources/Songs/1003.mp3");
    // The held index belongs to version 12 while the tables are now those of version 13, and that
    // mismatch is what fails the check.
    Publish(13, third);
    server.Release(index);
    ASSERT_TRUE(app.AwaitInRealTime([&] { return checks == 1; }, 20));
    Drain();

    ASSERT_TRUE(clip) << "no callback";
    EXPECT_NE(*clip, nullptr) << "the press";
    EXPECT_EQ(Requests("allver-147.ver.txt") - asked, 2u)
        << "the check that failed, and the one that the download asked for";
    EXPECT_TRUE(InTheCache(songPath, third));
}

TEST_F(HealingCache, AServerWhoseFileMatchesNoListingIsAskedForItsIndexOnlyABoundedNumberOfTimesASession) {
    Publish(11, song);
    // The tables still list the first song, so a new check cannot make these bytes acceptable.
    Answer(songPath, otherSong);
    StartUp(server.Url());
    const std::size_t checks = Requests("allver-147.ver.txt");
    for (int press = 0; press < 10; ++press) EXPECT_EQ(Audio("2001"), nullptr);
    EXPECT_GT(Requests("allver-147.ver.txt"), checks);
    // Ten presses may add one to three index requests: from 1 before them, a total of 2 to 4
    // passes.
    EXPECT_LE(Requests("allver-147.ver.txt"), checks + 3);
    EXPECT_FALSE(fs::exists(Cache() / songPath));
}

TEST_F(HealingCache, AFolderInTheFilesPlaceIsClearedBeforeTheFileLands) {
    const struct {
        const char* where;
        std::string folder;
        bool fetched;
    } cases[] = {
        {"the song's place, before it was fetched", songPath, false},
        {"the song's place, after it was fetched", songPath, true},
        {"the partial file's place", std::string(songPath) + ".temp", false},
    };
    Publish(11, song);
    for (const auto& [where, folder, fetched] : cases) {
        SCOPED_TRACE(where);
        fs::remove_all(Cache());
        if (fetched) {
            // Fetching first leaves tables that record the song as cached; the file then makes way
            // for a folder of the same name.
            Fetch();
            fs::remove(Cache() / songPath);
        }
        // The folder is given contents because a plain remove succeeds only on an empty one.
        fs::create_directories(Cache() / folder / "inner");
        ASSERT_FALSE(WriteFileAtomically(Cache() / folder / "inner/file", "kept by something"));

        StartUp(server.Url());
        const std::size_t asked = Requests(songPath);
        EXPECT_NE(Audio("2001"), nullptr);
        EXPECT_EQ(Requests(songPath), asked + 1);
        EXPECT_TRUE(InTheCache(songPath, song));
        EXPECT_FALSE(fs::exists(Cache() / (std::string(songPath) + ".temp")));
    }
}

}  // namespace
}  // namespace hm
