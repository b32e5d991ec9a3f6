/*
 * Runs game sessions against a good server and a scripted one that hangs, lies or breaks off, and
 * checks that the device's content stays whole. A test typically starts offline from the installed
 * files, takes in a listing, and then spoils an answer or a cached file. The cache folder carries
 * state from one session to the next, so the order of sessions is part of each test.
 * `ExpectIntact(false)` then expects the installed version to show, and `ExpectIntact(true)` the
 * server's.
 */
#include "hostile_network.h"

#include "content/localisation/language_manager.h"
#include "content/resources/resmgr_native.h"
#include "content/resources/versions/version_files.h"
#include "data/constants/const.h"
#include "data/songs/note_data.h"
#include "data/songs/song_data_manager.h"
#include "data/table/table_parser.h"
#include "engine/audio/audio_clip.h"
#include "engine/format/strings.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What a misbehaving server sends for the content files and for the version files.
struct Hostile {
    const char* name;
    // Both are handed the honest bytes of the file, so that an answer can be built from their
    // length or content.
    std::function<ScriptedServer::Answer(const std::string&bytes)> contents, versions;
    double frameSeconds = 1e-5;
    /// A transfer given up for its time keeps what came, to be resumed; it is bounded by the listed size.
    bool partialFilesKept = false;
};

// GoogleTest finds this by name when it describes a parameter; without it the struct would be
// shown as raw bytes.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

class HostileServer : public HostileNetwork, public testing::WithParamInterface<Hostile> {};

// The hostile session stands between a good one that only lists the new version and a good one
// that fetches it. Nothing clears the cache in between, so what the hostile answers left behind
// must not keep the last session from getting the song.
TEST_P(HostileServer, SpoilsNothingAndAGoodServerMendsWhatItHeldUp) {
    StartUp();
    LanguageManager::UseLanguage("French");
    ListOnly(nginx.Url());
    const Hostile& hostile = GetParam();
    for (const auto& [path, bytes] : published) {
        // The suffix picks the answer: `config-147.ver.txt` gets the one for version files,
        // `resources/Songs/2001.mp3` the one for contents.
        rogue.On("/android/" + path, path.ends_with(".ver.txt") ? hostile.versions(bytes) : hostile.contents(bytes));
    }
    // Long frames apply to the hostile session alone; the sessions after it run on the short ones
    // again.
    app.frameSeconds = hostile.frameSeconds;
    AskForTheNewSong(rogue.Url(), false);
    app.frameSeconds = 1e-5;
    ExpectIntact(false, hostile.partialFilesKept);

    AskForTheNewSong(nginx.Url(), true);
    ExpectIntact(true);
    EXPECT_NE(Audio("2001"), nullptr);
}

const std::string signIn = "<html><body>Sign in to use this network</body></html>";

ScriptedServer::Answer Truthful(const std::string& bytes) {
    return ScriptedServer::Reply(200, bytes);
}

// The status is 200, so only the body shows that this is not the requested file.
ScriptedServer::Answer SignIn(const std::string&) {
    return ScriptedServer::Reply(200, signIn);
}

/// No length, more than any cap allows, and no end.
ScriptedServer::Answer Endless(const std::string&) {
    return {"HTTP/1.1 200 OK\r\n\r\n" + std::string(5 << 20, 'x'), true};
}

ScriptedServer::Answer Silent(const std::string&) {
    return ScriptedServer::Silence();
}

// The case's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileServer,
    testing::Values(Hostile{"SignInPage", SignIn, SignIn},
                    Hostile{"RightLengthsWrongBytes",
                            [](const std::string& bytes) {
                                // The length matches the listing, so a check of the size passes
                                // and only the digest can tell the bytes apart.
                                return ScriptedServer::Reply(200, std::string(bytes.size(), '?'));
                            },
                            Truthful},
                    Hostile{"LongerThanListed",
                            [](const std::string& bytes) { return ScriptedServer::Reply(200, bytes + "!"); }, Truthful},
                    Hostile{"EndlessBodies", Endless, Endless},
                    // Bytes come too often for a stall but never end, so only the deadline gives the song up; the
                    // good server's answer then replaces the wrong bytes kept for resuming.
                    Hostile{"EndlessTrickle", [](const std::string&) { return ScriptedServer::Trickle(20ms); },
                            Truthful, 0.5, true},
                    // Its clock runs, or the watch for a first byte would take hours of frames.
                    Hostile{"Silence", Silent, Silent, 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

// The check at the top of the loop does double duty: in the second round it proves that the tables
// lost in the first were fetched again.
TEST_F(HostileNetwork, ALostOrCutCachedTableGivesWayToTheBuiltInOneUntilItIsFetchedAgain) {
    StartUp();
    LanguageManager::UseLanguage("French");
    StartUp(nginx.Url());
    for (const auto& damage : {"lost", "cut"}) {
        SCOPED_TRACE(damage);
        ExpectIntact(true);
        for (const char* table : {songTable, languageTable}) {
            // `damage` is a plain character pointer, so one side has to be a string for the text
            // to be compared and not the address.
            if (damage == std::string("lost")) {
                fs::remove(Cache() / table);
            } else {
                ASSERT_FALSE(WriteFileAtomically(Cache() / table, published[table].substr(0, 100)));
            }
        }
        ExpectIntact(false);
        EXPECT_EQ(Manager().LoadText("Tables/SoundData_cn"), installed[songTable]);
        StartUp(nginx.Url());
    }
    ExpectIntact(true);
}

// The chart is new on the server, so offline there is no built-in copy to fall back on: the load
// must give nothing rather than the first 100 bytes.
TEST_F(HostileNetwork, ACutCachedCopyWithoutABuiltInOneIsNeverReadAndIsFetchedAgain) {
    StartUp(nginx.Url());
    // This load is what brings the chart into the cache, where the next step cuts it.
    ASSERT_EQ(Text("Notes/2001"), published[newChart]);
    ASSERT_FALSE(WriteFileAtomically(Cache() / newChart, published[newChart].substr(0, 100)));

    StartUp();
    EXPECT_EQ(Text("Notes/2001"), std::nullopt);
    StartUp(nginx.Url());
    EXPECT_EQ(Text("Notes/2001"), published[newChart]);
}

TEST_F(HostileNetwork, ASongThatAnOlderCacheFlagsUnderAnOldDigestPlaysInTheFirstGoodSession) {
    StartUp();
    LanguageManager::UseLanguage("French");
    ListOnly(nginx.Url());
    const std::string older = "an older copy of the song";
    // Only the line in the table changes. Digest and size both describe the older text, so the
    // line agrees with itself and differs only from what the server lists.
    AsAnEarlierBuildLeftIt([&](GroupTable::File& line) {
        if (line.name != "Songs/2001.mp3") return;
        line.hash = Sha1Base64(older);
        line.size = std::ssize(older);
        line.storedState = 19;
    });
    AskForTheNewSong(nginx.Url(), true);
    ExpectIntact(true);
}

TEST_F(HostileNetwork, PagesThatAnEarlierBuildKeptAsCachedCopiesGiveWayToTheBuiltInOrTheListedCopy) {
    StartUp();
    LanguageManager::UseLanguage("French");
    StartUp(nginx.Url());
    ASSERT_EQ(Text("Notes/2001"), published[newChart]);
    for (const char* path : {songTable, newChart}) ASSERT_FALSE(WriteFileAtomically(Cache() / path, signIn));
    AsAnEarlierBuildLeftIt([&](GroupTable::File& line) {
        if (line.name != "Tables/SoundData_cn.txt" && line.name != "Notes/2001.txt") return;
        // The line now describes the page exactly, so comparing the cached file with its own entry
        // finds nothing wrong. Only a comparison with the server's listing can expose it.
        line.hash = Sha1Base64(signIn);
        line.size = std::ssize(signIn);
        line.storedState = 2;
    });
    // One good check sets the table aside for the built-in copy, and flags the chart, which nothing else could stand
    // in for, to be fetched when it is next asked for.
    StartUp(nginx.Url());
    EXPECT_EQ(Cached(songTable)->hash, Sha1Base64(published[songTable]));
    const auto chart = Cached(newChart);
    EXPECT_EQ(chart->state, ResState::ResState_UseDownloaded);
    // The entry keeps what the server lists beside the state of the copy on the device, and the
    // next download is measured against the listed pair.
    EXPECT_EQ(chart->Expected(), (ListedCopy{Sha1Base64(published[newChart]), published[newChart].size()}));
    AskForTheNewSong(nginx.Url(), true);
    ExpectIntact(true);

    // The comparison is remembered: later checks of an unchanged server fetch its index alone.
    const auto requestsBefore = nginx.Requests().size();
    StartUp(nginx.Url());
    const auto requests = nginx.Requests();
    ASSERT_EQ(requests.size(), requestsBefore + 1);
    // The space after the name ends the path, so no longer address can match.
    EXPECT_THAT(requests.back(), testing::StartsWith("/android/allver-147.ver.txt "));
}

TEST_F(HostileNetwork, APartialFileAtItsListedSizeIsTakenWholeOrElseFetchedAfresh) {
    StartUp();
    LanguageManager::UseLanguage("French");
    ListOnly(nginx.Url());
    // Kept when the answers that brought them never ended: one is the listed file, the other is not.
    ASSERT_FALSE(WriteFileAtomically(Cache() / (newSong + std::string(".temp")), published[newSong]));
    // This one has the right length too, so the digest has to separate it from the song's file,
    // which is complete.
    ASSERT_FALSE(
        WriteFileAtomically(Cache() / (newChart + std::string(".temp")), std::string(published[newChart].size(), '?')));
    AskForTheNewSong(nginx.Url(), true);
    ExpectIntact(true);
    // The finished song must be taken without a request. Status 416 is the answer to a range that
    // starts at or past the end of a file, which is what resuming an N-byte file from byte N would
    // ask for.
    for (const auto& request : nginx.Requests()) {
        EXPECT_THAT(request, testing::Not(testing::StartsWith("/android/" + std::string(newSong)))) << request;
        EXPECT_THAT(request, testing::Not(testing::HasSubstr(" 416 "))) << request;
    }
}

TEST_F(HostileNetwork, AnEmptyIndexIsAFailedCheck) {
    StartUp();
    LanguageManager::UseLanguage("French");
    ListOnly(nginx.Url());
    const auto cachedIndex = ReadFile(Cache() / "vercache.ver.txt");
    for (const auto& [path, bytes] : published) rogue.On("/android/" + path, Truthful(bytes));
    // Both statuses count as success in HTTP, so the empty body itself has to fail the check.
    for (const int status : {200, 204}) {
        SCOPED_TRACE(status);
        rogue.On("/android/allver-147.ver.txt", ScriptedServer::Reply(status, ""));
        StartUp(rogue.Url());
        EXPECT_EQ(ReadFile(Cache() / "vercache.ver.txt"), cachedIndex);
        for (const auto& [path, bytes] : published) {
            // The index is the one file that may be requested. The group tables and contents
            // behind it must stay untouched, as an empty index lists none of them.
            if (path.starts_with("allver")) continue;
            EXPECT_THAT(rogue.Requests("/android/" + path), testing::IsEmpty()) << path;
        }
    }
    ExpectIntact(false);
}

TEST_F(HostileNetwork, AGroupTableCutShortFailsTheCheckAndTheNextGoodOneListsItsFiles) {
    StartUp();
    LanguageManager::UseLanguage("French");
    for (const auto& [path, bytes] : published) rogue.On("/android/" + path, Truthful(bytes));
    // An answer without a length that breaks off ends like a whole one; here each table keeps its version line only.
    for (const std::string table : {"config-147.ver.txt", "resources.ver.txt"}) {
        const std::string& bytes = published[table];
        // The cut falls just after the first line break: `Ver:2|FileCount:5\nfirst file...` would
        // become `Ver:2|FileCount:5\n`, a count with no files behind it.
        rogue.On("/android/" + table, Truthful(bytes.substr(0, bytes.find('\n') + 1)));
    }
    AskForTheNewSong(rogue.Url(), false);
    ExpectIntact(false);
    AskForTheNewSong(nginx.Url(), true);
    ExpectIntact(true);
}

// The download starts from the second version's listing and the third arrives while it is held.
// The finished file must be judged by the listing it was requested under, and the newer listing
// must survive its completion.
TEST_F(HostileNetwork, ANewerListingThatComesDuringADownloadIsKeptForTheNextOne) {
    StartUp();
    ListOnly(nginx.Url());
    Files third = next;
    third[newSong] += "and a newer ending";
    third = Published(3, third);
    for (const auto& [path, bytes] : third) rogue.On("/android/" + path, Truthful(bytes));
    const std::string song = "/android/" + std::string(newSong);
    // This replaces the third version's answer for the song, so the download brings the bytes that
    // the device already knows from the second.
    rogue.On(song, Truthful(published[newSong]));
    rogue.Hold(song);

    // The song is requested before the server is checked, so that the check finds the download
    // already under way.
    Launch(rogue.Url());
    // The outer optional tells whether the callback came at all, the inner pointer whether it
    // brought a clip.
    std::optional<std::shared_ptr<AudioClip>> clip;
    Manager().LoadAudio("2001", [&](const auto& arrived) { clip = arrived; });
    bool checked = false;
    Manager().InitRemote([&] { checked = true; });
    ASSERT_TRUE(app.AwaitInRealTime([&] { return checked; }, 20));
    ASSERT_FALSE(clip);
    // A request made now joins the download under way.
    Manager().LoadAudio("2001", [&](const auto& arrived) { clip = arrived; });
    rogue.Release(song);
    Drain();
    ASSERT_TRUE(clip);
    EXPECT_NE(*clip, nullptr);

    const auto entry = Cached(newSong);
    // The entry records what was really downloaded, while `needupdate` and `Expected()` point to
    // the third version still to be fetched.
    EXPECT_EQ(entry->hash, Sha1Base64(published[newSong]));
    EXPECT_TRUE(entry->needupdate);
    EXPECT_EQ(entry->Expected(), (ListedCopy{Sha1Base64(third[newSong]), third[newSong].size()}));
}

TEST_F(HostileNetwork, CopiesOnTheDeviceAreReadAtOnceWhileMoreDownloadsThanRunAtOnceHangOnASilentServer) {
    StartUp();
    AskForTheNewSong(nginx.Url(), true);
    // The server lists more new charts than may be fetched at once, and never answers for them.
    Files more = next;
    std::vector<std::string> hanging;
    // Six charts, 2002 to 2007, all with the bytes of the existing new chart; only their names
    // matter, as they are never delivered.
    for (int song = 2002; song <= 2007; ++song) {
        hanging.push_back("Notes/" + std::to_string(song));
        more["resources/" + hanging.back() + ".txt"] = next[newChart];
    }
    for (const auto& [path, bytes] : Published(3, more)) {
        rogue.On("/android/" + path,
                 next.contains(path) || path.ends_with(".ver.txt") ? Truthful(bytes) : Silent(bytes));
    }
    StartUp(rogue.Url());
    int given = 0;
    for (const auto& chart : hanging) Manager().LoadText(chart, [&](const auto&) { ++given; });
    ASSERT_TRUE(app.AwaitInRealTime(
        [&] {
            // Waiting for five of the six to reach the server makes sure that the downloads really
            // hang before the local loads are timed. The sixth need not have been sent.
            return std::ranges::count_if(hanging, [&](const auto& chart) {
                       return !rogue.Requests("/android/resources/" + chart + ".txt").empty();
                   }) >= 5;
        },
        10));

    // Two songs and their charts: one built in, and one that an earlier session cached.
    std::map<std::string, std::shared_ptr<AudioClip>> songs;
    std::map<std::string, std::optional<std::string>> charts;
    const auto pressed = std::chrono::steady_clock::now();
    for (const std::string song : {"1001", "2001"}) {
        Manager().LoadAudio(song, [&, song](const auto& clip) { songs[song] = clip; });
        Manager().LoadText("Notes/" + song, [&, song](const auto& text) { charts[song] = text; });
    }
    // One second of real time is the whole allowance, so a local load that queued behind the
    // hanging downloads would miss it.
    const bool arrived = app.AwaitInRealTime([&] { return songs.size() == 2 && charts.size() == 2; }, 1);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - pressed;
    EXPECT_TRUE(arrived) << songs.size() + charts.size() << " of 4 after " << waited.count() << " s";
    EXPECT_NE(songs["1001"], nullptr);
    EXPECT_NE(songs["2001"], nullptr);
    // Comparing inside `EXPECT_TRUE` keeps whole charts out of the failure message.
    EXPECT_TRUE(charts["1001"] == installed["resources/Notes/1001.txt"]);
    EXPECT_TRUE(charts["2001"] == published[newChart]);
    EXPECT_EQ(given, 0) << "the downloads still hang";
    // The callbacks of the hanging loads refer to `given`, a local of this test, so those loads
    // must not outlive it.
    ResmgrNative::Instance().ClearTask();
}

}  // namespace
}  // namespace hm
