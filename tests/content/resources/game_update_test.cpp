#include "content/localisation/language_manager.h"
#include "content/resources/resmgr_native.h"
#include "content/resources/versions/version_files.h"
#include "engine/format/strings.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"
#include "hostile_network.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// Where the content server stands against the build that a device has been updated to.
enum class Server { AtTheBuild, BehindIt };

void PrintTo(Server server, std::ostream* out) {
    *out << (server == Server::AtTheBuild ? "AtTheBuild" : "BehindIt");
}

std::string PrintServer(const testing::TestParamInfo<Server>& info) {
    return testing::PrintToString(info.param);
}

/// The same data folder, opened by a newer build of the game whose built-in content is of version 3, while the server
/// has published version 2 or 3.
class GameUpdate : public HostileNetwork {
protected:
    GameUpdate() {
        third = next;
        third[languageTable] = Replace(next[languageTable], "\tChargement en cours...\t", "\tChargement du jeu...\t");
        third[newSong] = next[newSong] + "and a newer ending";
    }

    /// Installs the newer build over the old one, shipping these of the third version's files.
    void UpdateTheGame(const std::vector<std::string>& shipped) {
        Files files;
        for (const auto& path : shipped) files[path] = third.at(path);
        for (const auto& [path, bytes] : Published(3, files)) {
            ASSERT_FALSE(WriteFileAtomically(install.Path() / "content/android" / path, bytes));
        }
    }

    /// Every file that the first build shipped, in its third version.
    std::vector<std::string> Shipped() const {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : installed) paths.push_back(path);
        return paths;
    }

    /// The server publishes the third version, unless it is to stay behind the build.
    void PublishTheThirdVersion(Server server) {
        if (server == Server::BehindIt) return;
        for (const auto& [path, bytes] : Published(3, third)) nginx.Put("android/" + path, bytes);
    }

    std::size_t Requests(std::string_view path) const {
        return std::ranges::count_if(nginx.Requests(), [&](const auto& line) {
            return line.starts_with("/android/" + std::string(path) + " ");
        });
    }

    /// The files of the third version.
    Files third;
};

class UpdateWithServer : public GameUpdate, public testing::WithParamInterface<Server> {};

TEST_P(UpdateWithServer, EveryFileThatTheBuildShipsIsReadFromItAndTheCacheKeepsTheRest) {
    StartUp();
    LanguageManager::UseLanguage("French");
    AskForTheNewSong(nginx.Url(), true);
    ASSERT_EQ(ReadFile(Cache() / languageTable), next[languageTable]);

    UpdateTheGame(Shipped());
    PublishTheThirdVersion(GetParam());
    for (const std::string& server : {nginx.Url(), std::string()}) {
        StartUp(server);
        EXPECT_EQ(LanguageManager::GetString("loading..."), "Chargement du jeu...") << server;
        EXPECT_EQ(Manager().LoadText("Translator/Languages"), third[languageTable]) << server;
        EXPECT_FALSE(fs::exists(Cache() / languageTable)) << server;
        // Only the server and the cache have the new song and its chart, and the cache's copies serve.
        EXPECT_NE(Audio("2001"), nullptr) << server;
        EXPECT_EQ(ReadFile(Cache() / newChart), next[newChart]) << server;
    }
}

TEST_P(UpdateWithServer, ASongThatAnOlderCacheFlaggedWithoutItsListingIsFetchedOrReadFromTheBuild) {
    for (const bool songBuiltIn : {false, true}) {
        SCOPED_TRACE(songBuiltIn ? "the update ships the song" : "only the server has the song");
        StartUp();
        ListOnly(nginx.Url());
        // The lines keep the digest of the copy that the server still serves.
        AsAnEarlierBuildLeftIt([](GroupTable::File& line) {
            if (line.name == "Songs/2001.mp3") {
                ASSERT_EQ(line.storedState, 19);
            }
        });
        std::vector<std::string> shipped = Shipped();
        if (songBuiltIn) shipped.insert(shipped.end(), {newSong, newChart});
        third[newSong] = next[newSong];
        UpdateTheGame(shipped);
        PublishTheThirdVersion(GetParam());

        const std::size_t songRequests = Requests(newSong);
        AskForTheNewSong(nginx.Url(), true);
        EXPECT_EQ(Requests(newSong), songRequests + !songBuiltIn);
        StartUp();
        EXPECT_NE(Audio("2001"), nullptr);

        fs::remove_all(Cache());
        fs::remove_all(install.Path() / "content");
        Install(Published(1, installed));
        for (const auto& [path, bytes] : published) nginx.Put("android/" + path, bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, UpdateWithServer, testing::Values(Server::AtTheBuild, Server::BehindIt), PrintServer);

TEST_F(GameUpdate, AnOlderCopyOfASongThatTheServerHasRenewedStillPlaysOfflineUntilTheNewOneArrives) {
    StartUp();
    AskForTheNewSong(nginx.Url(), true);
    ASSERT_TRUE(ReadFile(Cache() / newSong) == next[newSong]);

    UpdateTheGame(Shipped());
    PublishTheThirdVersion(Server::AtTheBuild);
    ListOnly(nginx.Url());
    EXPECT_TRUE(Cached(newSong)->needupdate);
    StartUp();
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_TRUE(ReadFile(Cache() / newSong) == next[newSong]);

    AskForTheNewSong(nginx.Url(), true);
    EXPECT_TRUE(ReadFile(Cache() / newSong) == third[newSong]);
    EXPECT_FALSE(Cached(newSong)->needupdate);
}

TEST_F(GameUpdate, ASongThatTheServerAddedPlaysOfflineOnceABuildOfTheServersVersionShipsIt) {
    ListOnly(nginx.Url());
    ASSERT_EQ(Cached(newSong)->state, ResState::ResState_UseRemote);
    for (const auto& [path, bytes] : Published(2, next)) {
        ASSERT_FALSE(WriteFileAtomically(install.Path() / "content/android" / path, bytes));
    }
    StartUp();
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_TRUE(Text("Notes/2001") == next[newChart]);
    EXPECT_FALSE(Cached(newSong)->needupdate);
}

TEST_F(GameUpdate, ASongThatAnUpdateNoLongerShipsIsFetchedFromTheServer) {
    // The server has vouched for the cache already, at the version of the update.
    ListOnly(nginx.Url());
    StartUp();
    ASSERT_NE(Audio("1001"), nullptr);
    Files shipped = next;
    shipped.erase("resources/Songs/1001.mp3");
    fs::remove_all(install.Path() / "content");
    Install(Published(2, shipped));
    for (const std::string& server : {nginx.Url(), std::string()}) {
        StartUp(server);
        EXPECT_NE(Audio("1001"), nullptr) << server;
        EXPECT_TRUE(ReadFile(Cache() / "resources/Songs/1001.mp3") == installed["resources/Songs/1001.mp3"]) << server;
    }
}

TEST_F(GameUpdate, ASongThatAnUpdateNoLongerShipsIsFetchedForAPressBeforeTheServersCheckHasAnswered) {
    const std::string song = "resources/Songs/1001.mp3";
    Files renewed = next;
    renewed[song] = next[song] + "and a newer ending";
    // The server's version at the press against the update's 2, and the copy of the song that it lists.
    const std::vector<std::pair<int, Files>> servers = {{1, installed}, {3, next}, {4, renewed}};
    for (const auto& [version, files] : servers) {
        SCOPED_TRACE(version);
        // The cache takes a server's version above the build that then drops the song.
        for (const auto& [path, bytes] : Published(3, next)) nginx.Put("android/" + path, bytes);
        ListOnly(nginx.Url());
        Files shipped = next;
        shipped.erase(song);
        fs::remove_all(install.Path() / "content");
        Install(Published(2, shipped));
        for (const auto& [path, bytes] : Published(version, files)) nginx.Put("android/" + path, bytes);

        Launch(nginx.Url());
        Manager().LoadAllConfig();
        Manager().InitRemote();
        std::shared_ptr<AudioClip> clip;
        Manager().LoadAudio("1001", [&](const auto& loaded) { clip = loaded; });
        Drain();
        EXPECT_NE(clip, nullptr);
        EXPECT_TRUE(ReadFile(Cache() / song) == files.at(song));
        StartUp();
        EXPECT_NE(Audio("1001"), nullptr);

        fs::remove_all(Cache());
        fs::remove_all(install.Path() / "content");
        Install(Published(1, installed));
    }
}

TEST_F(GameUpdate, AnUpdateBehindTheCachesVersionThatShipsTheListedRenewalReadsItOverTheOlderCachedCopy) {
    for (const bool versionsKept : {true, false}) {
        SCOPED_TRACE(versionsKept ? "a cache of this build" : "a cache that says nothing of its copies' versions");
        StartUp();
        LanguageManager::UseLanguage("French");
        AskForTheNewSong(nginx.Url(), true);
        // The cache compares with a server ahead of the coming build, which renews the table as the build will ship
        // it.
        for (const auto& [path, bytes] : Published(4, third)) nginx.Put("android/" + path, bytes);
        ListOnly(nginx.Url());
        ASSERT_TRUE(Cached(languageTable)->needupdate);
        ASSERT_EQ(ReadFile(Cache() / languageTable), next[languageTable]);
        if (!versionsKept) {
            for (const char* group : {"config-147", "resources"}) {
                const fs::path path = Cache() / GroupTableName(group);
                GroupTable table = ParseGroupTable(ReadFile(path).value(), TableSource::Cache);
                for (auto& line : table.files) line.cachedVer = line.listedVer = std::nullopt;
                ASSERT_FALSE(WriteFileAtomically(path, FormatGroupTable(table)));
            }
        }

        UpdateTheGame(Shipped());
        StartUp();
        EXPECT_EQ(LanguageManager::GetString("loading..."), "Chargement du jeu...");
        EXPECT_FALSE(fs::exists(Cache() / languageTable));
        EXPECT_FALSE(Cached(languageTable)->needupdate);
        // The new song, which the build does not ship, keeps its cached copy until its renewal arrives.
        EXPECT_TRUE(Cached(newSong)->needupdate);
        EXPECT_TRUE(ReadFile(Cache() / newSong) == next[newSong]);
        StartUp(nginx.Url());
        EXPECT_EQ(Manager().LoadText("Translator/Languages"), third[languageTable]);

        fs::remove_all(Cache());
        fs::remove_all(install.Path() / "content");
        Install(Published(1, installed));
        for (const auto& [path, bytes] : published) nginx.Put("android/" + path, bytes);
    }
}

TEST_F(GameUpdate, AnUpdateReadsItsOwnCopyOverOneFetchedInALaterRunThanTheCheckThatListedIt) {
    StartUp();
    ListOnly(nginx.Url());
    // The next run's check fails, and the song comes under the listing that the cache kept.
    nginx.Put("android/allver-147.ver.txt", "not an index");
    StartUp(nginx.Url());
    ASSERT_NE(Audio("2001"), nullptr);
    ASSERT_TRUE(ReadFile(Cache() / newSong) == next[newSong]);
    // A server ahead of the coming build lists a renewal of the song, which the cache does not fetch.
    Files fourth = third;
    fourth[newSong] = third[newSong] + " and a coda";
    for (const auto& [path, bytes] : Published(4, fourth)) nginx.Put("android/" + path, bytes);
    ListOnly(nginx.Url());
    ASSERT_TRUE(Cached(newSong)->needupdate);

    std::vector<std::string> shipped = Shipped();
    shipped.insert(shipped.end(), {newSong, newChart});
    UpdateTheGame(shipped);
    StartUp();
    EXPECT_FALSE(fs::exists(Cache() / newSong)) << "the copy of the second version, which the build's third outdates";
    EXPECT_EQ(Cached(newSong)->state, ResState::ResState_UseLocal);
}

TEST_F(GameUpdate, AnUpdateReadsItsOwnCopyOverOneCachedFromAnOlderServerAndStillFetchesTheServersNewerRenewal) {
    StartUp();
    LanguageManager::UseLanguage("French");
    AskForTheNewSong(nginx.Url(), true);
    // A server ahead of the coming build renews the table and the song again, and the cache lists those renewals
    // without fetching them. The build ships copies newer than the cached ones, and older than the renewals.
    Files fourth = third;
    fourth[languageTable] = Replace(third[languageTable], "\tChargement du jeu...\t", "\tLe jeu arrive...\t");
    fourth[newSong] = third[newSong] + " and a coda";
    for (const auto& [path, bytes] : Published(4, fourth)) nginx.Put("android/" + path, bytes);
    ListOnly(nginx.Url());
    ASSERT_TRUE(Cached(newSong)->needupdate);
    ASSERT_EQ(ReadFile(Cache() / languageTable), next[languageTable]);

    std::vector<std::string> shipped = Shipped();
    shipped.insert(shipped.end(), {newSong, newChart});
    UpdateTheGame(shipped);
    StartUp();
    EXPECT_EQ(LanguageManager::GetString("loading..."), "Chargement du jeu...");
    for (const char* path : {languageTable, newSong}) {
        EXPECT_FALSE(fs::exists(Cache() / path)) << path;
        const auto entry = Cached(path);
        EXPECT_EQ(entry->state, ResState::ResState_UseLocal) << path;
        EXPECT_TRUE(entry->needupdate) << path;
        EXPECT_EQ(entry->Expected(), (ListedCopy{Sha1Base64(fourth.at(path)), fourth.at(path).size()})) << path;
    }
    EXPECT_NE(Audio("2001"), nullptr);

    AskForTheNewSong(nginx.Url(), true);
    StartUp();
    EXPECT_EQ(LanguageManager::GetString("loading..."), "Le jeu arrive...");
    EXPECT_TRUE(ReadFile(Cache() / newSong) == fourth[newSong]);
    EXPECT_FALSE(Cached(newSong)->needupdate);
}

TEST_F(GameUpdate, ACachedRenewalNewerThanTheUpdateOutlivesAStartThatReadItsTableInPart) {
    StartUp();
    LanguageManager::UseLanguage("French");
    // A server ahead of the coming build renews the table, and the cache takes that renewal.
    Files fourth = third;
    fourth[languageTable] = Replace(third[languageTable], "\tChargement du jeu...\t", "\tLe jeu arrive...\t");
    for (const auto& [path, bytes] : Published(4, fourth)) nginx.Put("android/" + path, bytes);
    AskForTheNewSong(nginx.Url(), true);
    ASSERT_EQ(ReadFile(Cache() / languageTable), fourth[languageTable]);
    // The group's table and its kept copy lose the line of another built-in file, and an offline start reads what is
    // left and saves it.
    for (const fs::path& table : {Cache() / "config-147.ver.txt", Cache() / "Ver:last-good/config-147.ver.txt"}) {
        std::string text = ReadFile(table).value();
        const auto line = text.find("Tables/SoundData_cn.txt|");
        ASSERT_NE(line, std::string::npos) << text;
        text.erase(line, text.find('\n', line) + 1 - line);
        ASSERT_FALSE(WriteFileAtomically(table, text));
    }
    StartUp();
    ASSERT_EQ(LanguageManager::GetString("loading..."), "Le jeu arrive...");

    // The build ships a copy older than the cached renewal, which is still read, offline and online.
    UpdateTheGame(Shipped());
    for (const std::string& server : {std::string(), nginx.Url()}) {
        StartUp(server);
        EXPECT_EQ(LanguageManager::GetString("loading..."), "Le jeu arrive...") << server;
        EXPECT_TRUE(ReadFile(Cache() / languageTable) == fourth[languageTable]) << server;
    }
}

TEST_F(GameUpdate, AFlaggedFileThatTheServerDoesNotListAsksForItsTableOnceForEachVersionOfTheServer) {
    StartUp();
    ListOnly(nginx.Url());
    AsAnEarlierBuildLeftIt([](GroupTable::File& line) {
        if (line.name == "Songs/2001.mp3") line.name = "Songs/1999.mp3";
    });
    for (int session = 0; session < 3; ++session) StartUp(nginx.Url());
    // The listing session's check, and one after the cache had lost its listings and marks.
    EXPECT_EQ(Requests("resources.ver.txt"), 2u);

    // That server version has been asked already, so a build ahead of it asks again only once it has a new one.
    UpdateTheGame(Shipped());
    for (int session = 0; session < 3; ++session) StartUp(nginx.Url());
    EXPECT_EQ(Requests("resources.ver.txt"), 2u);
    PublishTheThirdVersion(Server::AtTheBuild);
    for (int session = 0; session < 3; ++session) StartUp(nginx.Url());
    EXPECT_EQ(Requests("resources.ver.txt"), 3u);
    EXPECT_TRUE(Cached("resources/Songs/1999.mp3")->needupdate);
}

/// The version files as a transfer that turns line ends into others leaves them.
Files WithLineEnds(Files files, std::string_view lineEnd, bool cutShort = false) {
    for (auto& [path, bytes] : files) {
        if (!path.ends_with(".ver.txt")) continue;
        bytes = Replace(bytes, "\n", lineEnd);
        if (cutShort && !path.starts_with("allver")) bytes = bytes.substr(0, bytes.find(lineEnd) + lineEnd.size());
    }
    return files;
}

TEST_F(GameUpdate, VersionFilesWhoseLineEndsWereConvertedOnTheWayAreTakenUnlessCutShort) {
    StartUp();
    LanguageManager::UseLanguage("French");
    for (const auto& [path, bytes] : WithLineEnds(published, "\r\n", true))
        rogue.On("/android/" + path, ScriptedServer::Reply(200, bytes));
    AskForTheNewSong(rogue.Url(), false);
    for (const char* lineEnd : {"\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
        for (const auto& [path, bytes] : WithLineEnds(published, lineEnd)) {
            rogue.On("/android/" + path, ScriptedServer::Reply(200, bytes));
        }
        AskForTheNewSong(rogue.Url(), true);
        ExpectIntact(true);
        fs::remove_all(Cache());
    }
}

/// The files of a version whose table lists the new song at `size` bytes.
Files ListingTheSongAt(Files files, int version, std::int64_t size) {
    files = Published(version, files);
    std::string& table = files["resources.ver.txt"];
    const std::string listed =
        fmt::format("Songs/2001.mp3|{}|{}", Sha1Base64(files.at(newSong)), files[newSong].size());
    table = Replace(table, listed, fmt::format("Songs/2001.mp3|{}|{}", Sha1Base64(files.at(newSong)), size));
    std::string& index = files["allver-147.ver.txt"];
    const auto line = index.find("resources|");
    index.replace(line + 10, 28, Sha1Base64(table));
    return files;
}

TEST_F(GameUpdate, AListingOfAFileLargerThanAnyContentIsMalformed) {
    StartUp();
    LanguageManager::UseLanguage("French");
    for (const std::int64_t size : {std::int64_t(256 << 20) + 1, std::int64_t(std::numeric_limits<int>::max())}) {
        SCOPED_TRACE(size);
        for (const auto& [path, bytes] : ListingTheSongAt(next, 2, size)) {
            rogue.On("/android/" + path, ScriptedServer::Reply(200, bytes));
        }
        EXPECT_THAT(Check(rogue.Url()).value_or("success"), HasSubstr("malformed"));
        AskForTheNewSong(rogue.Url(), false);
        EXPECT_THAT(rogue.Requests("/android/" + std::string(newSong)), testing::IsEmpty());

        // A cache that an earlier build wrote may hold such a listing, and it vouches for nothing.
        ListOnly(nginx.Url());
        const fs::path cachedTable = Cache() / "resources.ver.txt";
        const std::string listing = fmt::format("|{}|{}", Sha1Base64(next[newSong]), next[newSong].size());
        std::string text = ReadFile(cachedTable).value();
        ASSERT_THAT(text, HasSubstr("|19" + listing));
        text = Replace(text, "|19" + listing, fmt::format("|19|{}|{}", Sha1Base64(next[newSong]), size));
        ASSERT_FALSE(WriteFileAtomically(cachedTable, text));
        EXPECT_EQ(Cached(newSong)->Expected(), std::nullopt);

        AskForTheNewSong(nginx.Url(), true);
        ExpectIntact(true);
        fs::remove_all(Cache());
        StartUp();
    }
}

}  // namespace
}  // namespace hm
