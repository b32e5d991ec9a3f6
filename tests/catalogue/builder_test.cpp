/*
 * Builds a small copy of the project's assets in a temporary folder and checks the errors, the
 * rendering and the files that come out. The fixture copies one song with what it needs; Edit and
 * Write then change sources, and Build runs the real build on them. Builds in one test share a
 * cache folder, so a later build can show what it reuses. The last test covers WriteTree by
 * itself, which puts a finished set of files on disk.
 */
#include <sstream>

#include "catalogue.h"
#include "catalogue/built_catalogue.h"
#include "support/temp_folder.h"

namespace hm::builder {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string score = "scores/1001-first-light.score";

/// The project's assets with one song only and no effects, to spoil and to build.
class ContentBuilder : public testing::Test {
protected:
    // "tables" is a folder, and fs::copy without options takes the files directly in it but no
    // subfolders. The parent folders are made first because fs::copy does not create them.
    ContentBuilder() {
        for (const std::string& path : {score,
                                        {"scores/shared.phrases"},
                                        {"sounds/instruments.sounds"},
                                        {"tables"},
                                        {"text/common.tsv"},
                                        {"covers/cover_1001.svg"}}) {
            fs::create_directories((folders_.assets / path).parent_path());
            fs::copy(fs::path(ASSETS_FOLDER) / path, folders_.assets / path);
        }
        Write("sounds/effects.sounds", "");
    }

    std::string Read(const std::string& path) const { return ReadFile(folders_.assets / path); }
    void Write(const std::string& path, const std::string& text) { WriteAtomically(folders_.assets / path, text); }

    /// Replaces a piece of a source and returns the number of its line.
    int Edit(const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Read(path);
        // Takes the first occurrence. If the piece is not found, replace throws std::out_of_range,
        // so a case that no longer fits its source fails instead of testing an unchanged file.
        const size_t at = text.find(from);
        Write(path, text.replace(at, from.size(), to));
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    }

    // Progress is emptied first, so progress_ tells of the latest build alone.
    Files Build() {
        progress_.str("");
        return BuildCatalogue(folders_, progress_);
    }

    // Must stand before folders_, whose initialiser asks it for the path.
    TempFolder temp_;
    Folders folders_{temp_.Path() / "assets", SOUND_FONT, temp_.Path() / "cache"};
    std::ostringstream progress_;
};

TEST_F(ContentBuilder, ReportsAMistakeWithFileLineAndReason) {
    // Each case spoils one source in one place. Taking the last sign off 3-3-5-3- leaves 7 steps,
    // and 3.--5-3- puts a tie where no note was struck.
    const struct {
        std::string path, from, to, reason;
        bool isOfWholeFile = false;
    } cases[] = {
        {score, "tempo 104", "tempo fast", "'fast' is not a number from 60 to 200"},
        {score, "3-3-5-3-", "3-3-5-3", "the bar 3-3-5-3 has 7 steps"},
        {score, "3-3-5-3-", "3.--5-3-", "the bar 3.--5-3- ties a note that was not struck"},
        {score, "3-3-5-3-", "3-9-5-3-", "'9' is out of place"},
        {score, "I  V  vi", "I  X  vi", "unknown chord"},
        {score, "lead=glass", "lead=kazoo", "unknown sound 'kazoo'"},
        {score, "backbeat", "", "a section needs its bars, its chords and one cell for each player"},
        {score, "tempo 104", "tempo 200", "the song lasts 40.5 seconds", true},
        {score, "title First Light", "", "the score has no 'title' line", true},
        {score, "id 1001", "id 1002", "the song needs the asset covers/cover_1002.svg", true},
        {score, "intro 2", "leap 2", "in the chart, the road is too short for the jump", true},
        {"sounds/instruments.sounds", "voices=7", "voices=70", "'70' is not a number from 1 to 9"},
        {"text/common.tsv", "\tObtenir", "\t ", "the cell French is empty"},
        {"text/common.tsv", "\tObtenir", "", "17 cells where 18 are needed"},
        {"text/common.tsv", "French\tGerman", "German\tFrench", "the first row must name the columns"},
        {"tables/cars.tsv", "\t1,2,3,4,5\t", "\t1,2,3,4\t", "Color, ColorLockType and ColorLockNum differ in length"},
        {"tables/mileage.tsv", "\t900", "\t150", "'150' is not a number from 151"},
        {"tables/mileage_rewards.tsv", "3005", "3099", "there is no car 3099"},
    };
    for (const auto& [path, from, to, reason, isOfWholeFile] : cases) {
        const std::string sound = Read(path);
        const int line = Edit(path, from, to);
        const std::string message = fmt::format("{}:{}: {}", path, isOfWholeFile ? 1 : line, reason);
        // The expected text is path, line and reason, as in "scores/1001-first-light.score:1: the
        // song lasts 40.5 seconds". EXPECT_THAT lets the loop go on after a mismatch, so the
        // source is put back in any case.
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<SourceError>(HasSubstr(message)));
        Write(path, sound);
    }
}

TEST_F(ContentBuilder, NamesBothPlacesOfAKeyThatTwoFeaturesClaim) {
    Write("text/other.tsv", Read("text/common.tsv"));
    EXPECT_THAT([&] { Build(); },
                ThrowsMessage<SourceError>(AllOf(HasSubstr("other.tsv:2"), HasSubstr("common.tsv:2"))));
}

TEST_F(ContentBuilder, RendersAgainOnlyWhatWouldSoundOrLookDifferent) {
    const std::string song = "resources/Songs/1001.mp3";
    // Fills the cache, so both the song and its cover are rendered here.
    const Files first = Build();
    EXPECT_THAT(progress_.str(), AllOf(HasSubstr("Songs/1001.mp3"), HasSubstr("cover_1001.png")));

    Edit(score, "title First Light", "title Second Light");
    Edit("sounds/instruments.sounds", "program=105", "program=106");  // An instrument that the song does not use.
    // The new title must reach the table even though nothing is rendered again.
    EXPECT_THAT(Build().at("config-147/Tables/SoundData_cn.txt"), HasSubstr("Second Light"));
    EXPECT_EQ(progress_.str(), "");

    Edit(score, "3-3-5-3-", "3-3-6-3-");
    // Comparing inside EXPECT_TRUE keeps the bytes of two MP3 files out of a failure message.
    EXPECT_TRUE(Build().at(song) != first.at(song));
    // The count 1/1 shows that the changed note renders the song again and leaves the cover alone.
    EXPECT_EQ(progress_.str(), "[1/1] Rendered Songs/1001.mp3\n");
}

TEST_F(ContentBuilder, TakesInARowOfTheBatchChartMaker) {
    // The imported row alone is under test, so the scored song goes.
    fs::remove(folders_.assets / score);
    Write(
        "tables/imported_songs.tsv",
        Read("tables/imported_songs.tsv") +
            "11000\t\t11005\tNight Drive\tSome Artist\t0\t1\t0\t200\t1\t500\tnight\t2002\t5\t0\t120500.5\t0\t0\t0\t30\t"
            "night\t1\t2\t0\t145\t0\t\n");
    // With the audio in place and the chart still missing, the error must name the chart.
    Write("imported/Songs/night.mp3", "audio");
    EXPECT_THAT([&] { Build(); }, ThrowsMessage<SourceError>(HasSubstr("imported/Notes/night.txt")));

    Write("imported/Notes/night.txt", "chart");
    const Files files = Build();
    // Imported audio goes through byte for byte; the word "audio" could not be decoded as an MP3.
    EXPECT_EQ(files.at("resources/Songs/night.mp3"), "audio");
    // The new row was added at the end of its table, so its song is the last one.
    const auto song =
        TableParser::ParseValue<SongLevelData>(files.at("config-147/Tables/SoundData_cn.txt")).value().back();
    // The song time stays text and so keeps its fraction, 120500.5.
    EXPECT_EQ(std::tie(song.File, song.SongTime, song.JumpTime, song.JumpDuring, song.TryEnd, song.Hard, song.FreeSong),
              std::tuple("night", "120500.5", "0", "0", 30.0f, "2", 0));
}

TEST(WriteTree, TouchesOnlyWhatDiffersAndRemovesWhatIsGone) {
    const TempFolder temp;
    WriteTree(temp.Path(), {{"a/same", "1"}, {"a/changed", "2"}, {"b/gone", "3"}});
    // An hour is taken off the file's time, because two writes in quick succession might carry the
    // same stamp and hide a needless rewrite.
    const auto longAgo = fs::last_write_time(temp.Path() / "a/same") - std::chrono::hours(1);
    fs::last_write_time(temp.Path() / "a/same", longAgo);

    // b/gone is missing from this second tree, which is what must remove it from the folder.
    WriteTree(temp.Path(), {{"a/same", "1"}, {"a/changed", "4"}});
    EXPECT_TRUE(fs::last_write_time(temp.Path() / "a/same") == longAgo);
    EXPECT_EQ(ReadFile(temp.Path() / "a/changed"), "4");
    EXPECT_FALSE(fs::exists(temp.Path() / "b/gone"));
}

}  // namespace
}  // namespace hm::builder
