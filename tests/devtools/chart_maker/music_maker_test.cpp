/*
 * Checks the tool that turns a folder of songs into numbered songs, charts and rows of a workbook.
 * The first tests cover the parts on their own: names taken from a file name, the text of a row
 * and the search for source files. The ChartMaker tests then run the whole tool on generated
 * audio, press its button by script and compare the folders it leaves behind.
 */
#include "devtools/chart_maker/music_maker.h"

#include "engine/format/strings.h"
#include "engine/storage/files.h"
#include "support/audio_files.h"
#include "support/click_track.h"
#include "support/scripted_game.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The chart name keeps the letter case and turns dashes into underscores, while title and artist
// get spaces and capitals, and a double dash becomes "&" in the artist. What follows a second " by
// " is dropped. A name without " by " gives no song.
TEST(TempSongData, TakesItsNamesFromTheFileName) {
    const struct {
        const char *file, *chart, *title, *artist;
    } cases[] = {
        {"Night-Drive by Some-Artist Stock.mp3", "7_Night_Drive_BY_Some_Artist", "Night Drive", "Some Artist"},
        {"crime-sCENE by A--B.mp3", "7_crime_sCENE_BY_A__B", "Crime Scene", "A&B"},
        {"a|b\tc by DJ@home by night.mp3", "7_a b c_BY_DJ home", "A B C", "DJ Home"},
    };
    for (const auto& [file, chart, title, artist] : cases) {
        const TempSongData song = TempSongData::FromFileName(file, 7, " Stock.mp3").value();
        EXPECT_THAT((std::array{song.chartName, song.title, song.artist}), ElementsAre(chart, title, artist));
    }
    EXPECT_FALSE(TempSongData::FromFileName("Lullaby.mp3", 7, " Stock.mp3"));
}

TEST(TempSongData, FillsItsRowByPositionAndDensity) {
    TempSongData song{.songId = 7, .chartName = "7_scene", .title = "reward", .artist = "songtime", .scene = 2001};
    // The rate is in rows per minute: 302 rows in 120 seconds make 151, which the row below shows
    // in its third column from the end. The loop must finish with 302, because that row also
    // expects its difficulty of 3.
    for (const auto& [rows, difficulty] : {std::pair{269, 1}, {270, 2}, {301, 2}, {302, 3}}) {
        song.Rate(rows, 120);
        EXPECT_EQ(song.Difficulty(), difficulty) << rows;
    }
    EXPECT_EQ(Replace(song.Row(9), "\t", ","),
              "7,,9,reward,songtime,0,1,0,300,2,1,7_scene,2001,5,0,120000,0,0,0,30,7_scene,1,3,0,151,0,");
    song.soldForDiamonds = true;
    EXPECT_THAT(song.Row(9), testing::HasSubstr("\t300\t1\t500\t"));
}

TEST(MusicMaker, TakesTheMp3FilesOfAFolderOrOfItsWholeTree) {
    const TempFolder folder;
    const fs::path root = folder.Path();
    for (const char* file : {"b.mp3", "a.MP3", "c.txt", "sub/d.mp3", "sub/deeper/e.mp3", "sub/f.wav"}) {
        ASSERT_FALSE(WriteFileAtomically(root / file, "x"));
    }
    // The extension is matched by case, so a.MP3 is passed over.
    EXPECT_THAT(MusicMaker::SourceFiles(root, false), ElementsAre(root / "b.mp3"));
    EXPECT_THAT(MusicMaker::SourceFiles(root, true),
                ElementsAre(root / "b.mp3", root / "sub/d.mp3", root / "sub/deeper/e.mp3"));
    EXPECT_THAT(MusicMaker::SourceFiles(root / "missing", true), IsEmpty());
}

class ChartMaker : public testing::Test {
protected:
    ChartMaker() {
        fs::create_directories(source);
        WriteAudioFile(source / "Busy by One Stock.mp3", ClickTrack(31, 0.35));
        WriteAudioFile(source / "Calm by Two.mp3", ClickTrack(31, 0.8));
    }

    void RunBatch() {
        tool.Run("wait 1\ntap Button");
        ASSERT_TRUE(tool.WaitForLog("哦了~~"));
    }

    static std::set<std::string> Names(const fs::path& folder) {
        std::set<std::string> names;
        std::error_code missing;
        // With an error code the iterator does not throw for a missing folder, which then counts
        // as empty. The set puts the names in order for the matchers.
        for (const auto& entry : fs::directory_iterator(folder, missing)) names.insert(entry.path().filename());
        return names;
    }

    // Must stay the first member: data takes its path from this game's folder and source takes its
    // path from data.
    ScriptedGame tool{"ChartMaker"};
    const fs::path data = tool.folder.Path();
    const fs::path source = data / "NewSongs";
};

TEST_F(ChartMaker, MovesTheGoodSongsInOrderOfDensityAndLeavesTheRest) {
    ASSERT_FALSE(WriteFileAtomically(source / "Broken by Nobody.mp3", "not a song"));
    WriteAudioFile(source / "Brief by Three.mp3", ClickTrack(5));
    fs::copy(source / "Calm by Two.mp3", source / "Loud by Four.MP3");
    fs::copy(source / "Calm by Two.mp3", source / "Nameless.mp3");
    // Read before the run, because a song that succeeds is moved out of this folder.
    const auto calm = ReadFile(source / "Calm by Two.mp3");
    RunBatch();

    EXPECT_THAT(Names(source),
                ElementsAre("Brief by Three.mp3", "Broken by Nobody.mp3", "Loud by Four.MP3", "Nameless.mp3"));
    EXPECT_THAT(Names(data / "AssetsPackage/Songs"), ElementsAre("11000_Busy_BY_One.mp3", "11001_Calm_BY_Two.mp3"));
    EXPECT_THAT(Names(data / "AssetsPackage/Notes"), ElementsAre("11000_Busy_BY_One.txt", "11001_Calm_BY_Two.txt"));
    EXPECT_THAT(Names(data / "DIYNotes"), IsEmpty());
    EXPECT_EQ(ReadFile(data / "AssetsPackage/Songs/11001_Calm_BY_Two.mp3"), calm);

    // The script skips the two heading rows of the sheet. Ids rise from the denser song to the
    // calmer one while the third column runs the other way, which puts Calm first. A failed assert
    // ends Python with a non-zero status, and that fails the test.
    ASSERT_FALSE(WriteFileAtomically(data / "check.py", R"(
import openpyxl, sys
rows = list(openpyxl.load_workbook(sys.argv[1]).active.values)[2:]
assert [(r[0], r[2], r[3]) for r in rows] == [('11001', '11000', 'Calm'), ('11000', '11001', 'Busy')], rows)"));
    EXPECT_EQ(std::system(fmt::format("/usr/bin/python3 '{0}/check.py' '{0}/sounddata.xlsx'", data.string()).c_str()),
              0);
}

// First a file blocks the chart folder, then that is cleared and an unreadable workbook is the
// only obstacle. Both times the two sources must still be in place, and the unreadable workbook
// must not be overwritten.
TEST_F(ChartMaker, KeepsTheSourcesWhenAChartOrTheWorkbookCannotBeWritten) {
    ASSERT_FALSE(WriteFileAtomically(data / "AssetsPackage/Notes", "a file in the folder's place"));
    RunBatch();
    EXPECT_EQ(Names(source).size(), 2u);
    EXPECT_THAT(Names(data / "AssetsPackage/Songs"), IsEmpty());
    EXPECT_FALSE(fs::exists(data / "sounddata.xlsx"));

    fs::remove(data / "AssetsPackage/Notes");
    ASSERT_FALSE(WriteFileAtomically(data / "sounddata.xlsx", "not a workbook"));
    RunBatch();
    EXPECT_EQ(Names(source).size(), 2u);
    EXPECT_EQ(ReadFile(data / "sounddata.xlsx"), "not a workbook");
}

}  // namespace
}  // namespace hm
