/*
 * Builds the world these tests share: a small installed build at version 1, a server that
 * publishes version 2 with a renewed language table and one new song, and snapshots of both. The
 * helpers then run sessions against a chosen server, rewrite the cache on disk, or look up one
 * entry. ExpectIntact closes a scenario by starting once more and comparing songs, language,
 * install folder and cache with those snapshots.
 */
#include "hostile_network.h"

#include "content/localisation/language_manager.h"
#include "content/resources/resmgr_native.h"
#include "data/songs/note_data.h"
#include "data/songs/song_data_manager.h"
#include "data/table/table_parser.h"
#include "engine/format/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"

namespace hm {

namespace fs = std::filesystem;

namespace {

// Columns of the song table.
constexpr int songId = 0, sortId = 2, name = 3, note = 11, file = 20;

}  // namespace

std::string Built(const std::string& path) {
    return ReadFile(ProgramFolder() / "content/android" / path).value();
}

// Points HOME at an empty folder and unsets the XDG variables, which would otherwise take
// precedence over paths derived from HOME. The destructor puts the old values back.
FreshHome::FreshHome() {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const char* value = std::getenv(name);
        // Copies the value before unsetenv, which may invalidate the pointer. An unset variable is
        // kept as nullopt, so it is later unset again and not restored as empty.
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    setenv("HOME", folder_.Path().c_str(), 1);
}

FreshHome::~FreshHome() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
}

HostileNetwork::HostileNetwork() {
    fs::remove_all(install.Path() / "content");
    for (const char* path :
         {"config-147/Tables/CarData_cn.txt", "config-147/Tables/MileData.txt", "config-147/Tables/MileRewardData.txt",
          songTable, languageTable, "resources/Songs/1001.mp3", "resources/Notes/1001.txt"}) {
        installed[path] = Built(path);
    }
    Install(Published(1, installed));
    // Taken right after installing, so ExpectIntact can show that no session wrote to the install
    // folder.
    installedFiles = FilesUnder(install.Path());

    next = installed;
    const std::string& table = installed[songTable];
    // Two of the table's lines are not songs: 12 line ends give a catalogue of 10.
    catalogueSize = std::ranges::count(table, '\n') - 2;
    // The match starts at the line end before the row, hence the + 1. The new song is this row
    // with its number, name and file changed.
    const auto row = table.find("\n1001\t") + 1;
    auto fields = Split(table.substr(row, table.find('\n', row) - row), '\t');
    for (const int field : {songId, sortId, note, file}) fields.at(field) = "2001";
    fields.at(name) = "Night Drive";
    const std::string added = Join(fields, "\t") + "\n";
    next[songTable] = table + added;
    next[languageTable] = Replace(installed[languageTable], "\tChargement...\t", "\tChargement en cours...\t");
    next[newSong] = installed["resources/Songs/1001.mp3"];
    next[newChart] = installed["resources/Notes/1001.txt"];
    published = Published(2, next);
    for (const auto& [path, bytes] : published) nginx.Put("android/" + path, bytes);
}

// Checks two groups without asking for a song, so the cache learns the new listings while the song
// itself stays unfetched.
void HostileNetwork::ListOnly(const std::string& server) {
    Launch(server);
    ResmgrNative::Instance().InitRemote(nullptr, {"config-147", "resources"});
    Drain();
}

void HostileNetwork::AskForTheNewSong(const std::string& server, bool expectPlayable) {
    StartUp(server);
    EXPECT_EQ(Audio("2001") != nullptr, expectPlayable);
    // A missing chart is parsed as empty text, so it counts as unplayable just like one without
    // notes.
    const auto chart = TableParser::ParseValue<NoteData>(Text("Notes/2001").value_or(""));
    EXPECT_EQ(chart && !chart->empty(), expectPlayable);
}

// Both tables and the index must already be in the cache, as value() throws otherwise.
void HostileNetwork::AsAnEarlierBuildLeftIt(const std::function<void(GroupTable::File&)>& change) const {
    for (const char* group : {"config-147", "resources"}) {
        const fs::path path = Cache() / GroupTableName(group);
        GroupTable table = ParseGroupTable(ReadFile(path).value(), TableSource::Cache);
        for (auto& line : table.files) {
            // Cleared before the callback runs, so a change may set these fields again.
            line.listedHash.clear();
            line.listedSize = 0;
            change(line);
        }
        ASSERT_FALSE(WriteFileAtomically(path, FormatGroupTable(table)));
    }
    const fs::path index = Cache() / "vercache.ver.txt";
    std::string older;
    for (const auto& line : Split(ReadFile(index).value(), '\n')) {
        const auto fields = Split(line, '|');
        // Keeps the first three fields: "a|b|c|d" becomes "a|b|c".
        older += fields.size() > 3 ? Join({fields.begin(), fields.begin() + 3}, "|") + "\n" : line + "\n";
    }
    ASSERT_FALSE(WriteFileAtomically(index, older));
}

std::shared_ptr<ResInfo> HostileNetwork::Cached(const std::string& path) {
    Launch();
    // Splits at the first slash only: "resources/Songs/2001.mp3" gives the group "resources" and
    // the name "Songs/2001.mp3".
    const auto slash = path.find('/');
    return ResmgrNative::Instance().GetResInfo(path.substr(0, slash), path.substr(slash + 1));
}

// Starts without a server address. The test must have chosen French earlier, since the stored
// choice is checked too.
void HostileNetwork::ExpectIntact(bool updated, bool partialFilesKept) {
    StartUp();
    const auto& songs = SongDataManager::Instance().GetAllItem();
    // The flag counts as 0 or 1, so a catalogue of 10 must show 11 songs once updated.
    EXPECT_EQ(std::ssize(songs), catalogueSize + updated);
    EXPECT_EQ(LanguageManager::usedLanguage(), "French");
    EXPECT_EQ(PlainStore().GetString("UsedLanguage_DataName"), "French");
    EXPECT_EQ(LanguageManager::GetString("loading..."), updated ? "Chargement en cours..." : "Chargement...");
    EXPECT_NE(Audio("1001"), nullptr);
    EXPECT_EQ(FilesUnder(install.Path()), installedFiles);
    EXPECT_TRUE(fs::is_empty(home.Path()));
    for (const auto& [path, bytes] : FilesUnder(Cache())) {
        if (path.ends_with(".temp")) {
            EXPECT_TRUE(partialFilesKept) << path;
            // Dropping the five characters of ".temp" gives the published file, which a partial
            // copy may not exceed in length.
            EXPECT_LE(bytes.size(), published.at(path.substr(0, path.size() - 5)).size()) << path;
            continue;
        }
        // Version files are exempt from the comparison. For another file that the server never
        // published, at() throws and fails the test.
        EXPECT_TRUE(path.ends_with(".ver.txt") || bytes == published.at(path)) << path;
    }
}

}  // namespace hm
