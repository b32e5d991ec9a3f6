#include <fstream>

#include <unistd.h>

#include "content/localisation/language_manager.h"
#include "engine/storage/files.h"
#include "hostile_network.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

/// What a device may leave of a file between two sessions. A file system that kept a rename but not the data leaves
/// the length with nothing in it.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void Empty(const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc);
}

const Damage damages[] = {
    {"Deleted", [](const fs::path& file) { fs::remove(file); }},
    {"Emptied", Empty},
    {"Zeroed",
     [](const fs::path& file) {
         const std::string zeros(fs::file_size(file), '\0');
         std::ofstream(file, std::ios::binary | std::ios::trunc) << zeros;
     }},
    {"CutShort", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) * 2 / 3); }},
    {"LastLineLost",
     [](const fs::path& file) {
         const std::string text = ReadFile(file).value();
         fs::resize_file(file, text.rfind('\n', text.size() - 2) + 1);
     }},
};

/// The cache's index and the tables of its two groups.
const std::string versionFiles[] = {"vercache.ver.txt", "config-147.ver.txt", "resources.ver.txt"};

/// Where the last good copy of a version file is kept aside; devices hold it, so it keeps its place.
fs::path KeptCopy(const fs::path& cache, const std::string& file) {
    return cache / "Ver:last-good" / file;
}

/// A player who has the newer song table and language table and has played a song that only the server has, and
/// whose device then damages one version file.
class DamagedVersionFile : public HostileNetwork, public testing::WithParamInterface<std::tuple<std::string, Damage>> {
protected:
    void PlayTheNewSongThenDamage(bool keptCopyToo) {
        StartUp();
        LanguageManager::UseLanguage("French");
        AskForTheNewSong(nginx.Url(), true);
        Damage(keptCopyToo);
    }

    void Damage(bool keptCopyToo) {
        const auto& [file, damage] = GetParam();
        for (const fs::path& copy : {Cache() / file, KeptCopy(Cache(), file)}) {
            if (fs::exists(copy) && (keptCopyToo || copy == Cache() / file)) damage.apply(copy);
        }
    }
};

TEST_P(DamagedVersionFile, CostsNoSongWhoseFileLiesWholeInTheCache) {
    PlayTheNewSongThenDamage(false);
    ExpectIntact(true);
    AskForTheNewSong("", true);
    // The start mended the file without putting the damage aside in place of the good copy.
    Damage(false);
    ExpectIntact(true);
    AskForTheNewSong("", true);
}

TEST_P(DamagedVersionFile, WithItsKeptCopyCostsItsOwnGroupOnly) {
    PlayTheNewSongThenDamage(true);
    const std::string& file = std::get<0>(GetParam());
    if (file != "config-147.ver.txt") ExpectIntact(true);
    if (file != "resources.ver.txt") AskForTheNewSong("", true);
    // Once online, the server lists again what the lost table knew, and the file on the device is taken.
    const auto requestsBefore = nginx.Requests().size();
    StartUp(nginx.Url());
    AskForTheNewSong("", true);
    ExpectIntact(true);
    const auto requests = nginx.Requests();
    for (auto request = requests.begin() + requestsBefore; request != requests.end(); ++request) {
        EXPECT_THAT(*request, testing::Not(testing::HasSubstr("Songs/2001.mp3"))) << "fetched again";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedVersionFile,
                         testing::Combine(testing::ValuesIn(versionFiles), testing::ValuesIn(damages)),
                         [](const auto& info) {
                             std::string file = std::get<0>(info.param);
                             std::erase_if(file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return file + std::get<1>(info.param).name;
                         });

TEST_F(HostileNetwork, ALastGoodCopyThatAQuitLeftUnwrittenIsWrittenByTheNextSave) {
    StartUp();
    LanguageManager::UseLanguage("French");
    AskForTheNewSong(nginx.Url(), true);
    for (const auto& file : versionFiles) fs::remove(KeptCopy(Cache(), file));
    StartUp(nginx.Url());  // Its check saves the tables, which are as they were.
    for (const auto& file : versionFiles) Empty(Cache() / file);
    ExpectIntact(true);
    AskForTheNewSong("", true);
}

TEST_F(HostileNetwork, ATableThatLostLinesIsComparedWithTheServerAgainThoughAnIndexSavedBeforeVouchesForIt) {
    StartUp();
    AskForTheNewSong(nginx.Url(), true);
    // The songs' table and its kept copy lose their last line, the song's audio, which only the server has. The next
    // start reads what is left and saves it, and a kill before the index's save leaves the index that vouched for the
    // whole table.
    const fs::path index = Cache() / "vercache.ver.txt";
    const std::string vouching = ReadFile(index).value(),
                      keptVouching = ReadFile(KeptCopy(Cache(), index.filename())).value();
    for (const fs::path& table : {Cache() / "resources.ver.txt", KeptCopy(Cache(), "resources.ver.txt")}) {
        const std::string text = ReadFile(table).value();
        const auto lastLine = text.rfind('\n', text.size() - 2) + 1;
        ASSERT_TRUE(text.substr(lastLine).starts_with("Songs/2001.mp3|")) << text;
        fs::resize_file(table, lastLine);
    }
    StartUp();
    ASSERT_FALSE(WriteFileAtomically(index, vouching));
    ASSERT_FALSE(WriteFileAtomically(KeptCopy(Cache(), index.filename()), keptVouching));

    // The song that only the server has is listed again by the server's table, online, and then offline too.
    AskForTheNewSong(nginx.Url(), true);
    AskForTheNewSong("", true);
}

TEST_F(HostileNetwork, LeftoversOfWritesAreRemovedAtTheStartButNotThoseOfThisProcess) {
    StartUp();
    LanguageManager::UseLanguage("French");
    AskForTheNewSong(nginx.Url(), true);
    // A killed session's replacements of version files, beside them and in the cache's folders, and partial downloads
    // that no table waits for: of a file that no table lists, and of one that has since arrived whole.
    const fs::path leftovers[] = {Cache() / ".writing-999999999", Cache() / "Ver:last-good/.writing-999999998",
                                  Cache() / "resources/Songs/.writing-999999997",
                                  Cache() / "resources/Songs/0999.mp3.temp",
                                  Cache() / (std::string(newSong) + ".temp")};
    for (const auto& leftover : leftovers) ASSERT_FALSE(WriteFileAtomically(leftover, "half a file"));
    // This process's own thread may be writing it.
    const fs::path ours = Cache() / (".writing-" + std::to_string(gettid()));
    ASSERT_FALSE(WriteFileAtomically(ours, "a table being written"));

    StartUp();
    for (const auto& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_TRUE(fs::exists(ours));
    fs::remove(ours);
    ExpectIntact(true);
}

}  // namespace
}  // namespace hm
