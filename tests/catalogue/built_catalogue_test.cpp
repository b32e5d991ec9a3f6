/*
 * Checks the catalogue that the build has made, reading its tables with the game's own parser. The
 * first test compares the version files with the files on disk. The others hold songs, charts,
 * texts and cars to rules that tie the tables together, such as a car won by mileage having its
 * reward. CountBy serves the tests that ask which values occur and how often.
 */
#include "catalogue/built_catalogue.h"

#include "content/localisation/language_data.h"
#include "data/cars/car_data.h"
#include "data/mileage/mile_data.h"
#include "data/mileage/mile_reward_data.h"
#include "output/encoding.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Key;
using testing::Pair;

// Turns "0,1,2" into three ints. std::stoi throws on a piece that does not start with a number,
// which fails the test.
std::vector<int> Numbers(const std::string& cell) {
    std::vector<int> numbers;
    for (const std::string& text : builder::Split(cell, ',')) numbers.push_back(std::stoi(text));
    return numbers;
}

// std::invoke lets the field be a data member or a member function. The map is sorted and has no
// entry for a value that never occurs, so ElementsAre over its keys rejects a missing value as
// well as an extra one.
template <class Record, class Field>
std::map<int, int> CountBy(const std::vector<Record>& records, Field field) {
    std::map<int, int> counts;
    for (const Record& record : records) ++counts[std::invoke(field, record)];
    return counts;
}

TEST(BuiltCatalogue, VersionFilesListEveryFileWithItsDigest) {
    // Pins the digest to a fixed value first. The checks below call Digest themselves, so they
    // would not notice a change in how it works.
    ASSERT_EQ(builder::Digest("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    const auto index = builder::CellLines(builder::ReadSource(BuiltPath("allver-147.ver.txt")));
    ASSERT_EQ(index.size(), 3u);
    for (const auto& line : std::span(index).subspan(1)) {
        // The cells are the group's folder, the digest of its version file and its number of
        // files.
        const auto group = builder::Split(line.words[0], '|');
        const auto table = builder::ReadSource(BuiltPath(group.at(0) + ".ver.txt"));
        EXPECT_EQ(builder::Digest(table.text), group.at(1));

        // The version file opens with the first line of the index and the file count; the entries
        // follow as name, digest, size and 1. Sets make the order of the entries irrelevant.
        std::set<std::string> expected = {index[0].words[0] + "|FileCount:" + group.at(2)};
        for (const auto& file : std::filesystem::recursive_directory_iterator(BuiltPath(group[0]))) {
            if (file.is_directory()) continue;
            const std::string bytes = builder::ReadFile(file);
            const std::string name = file.path().lexically_relative(BuiltPath(group[0]));
            expected.insert(fmt::format("{}|{}|{}|1", name, builder::Digest(bytes), bytes.size()));
        }
        std::set<std::string> listed;
        for (const auto& entry : builder::CellLines(table)) listed.insert(entry.words[0]);
        EXPECT_EQ(listed, expected);
        // The opening line is no file, so it is taken off the count.
        EXPECT_EQ(std::to_string(listed.size() - 1), group[2]);
    }
}

TEST(BuiltCatalogue, SongsFillEveryListOfTheHomeBoard) {
    const auto songs = ScoredSongs();
    // This looks at all songs, imported ones included, so none of those may sort before 1001.
    EXPECT_EQ(std::ranges::min(BuiltSongs(), {}, &SongLevelData::SortId).SongId, 1001);
    auto unlocks = CountBy(songs, &SongLevelData::_UnlockType);
    EXPECT_THAT(unlocks, ElementsAre(Pair(0, 4), Key(1), Key(2)));
    // 25 listed songs and the one just played make 26. With exactly 4 songs of unlock type 0, at
    // least 22 of type 2 are needed.
    EXPECT_GE(unlocks[0] + unlocks[2], 26) << "the result board lists 25 besides the song just played";
    EXPECT_THAT(CountBy(songs, &SongLevelData::_Hard), ElementsAre(Key(1), Key(2), Key(3)));
    EXPECT_THAT(CountBy(songs, &SongLevelData::_Scene), ElementsAre(Key(2001), Key(2002), Key(2003)));
    EXPECT_THAT(CountBy(songs, &SongLevelData::RightUpTag), ElementsAre(Key(0), Key(1), Key(2)));
    EXPECT_THAT(CountBy(songs, &SongLevelData::FreeSong), ElementsAre(Key(0), Key(1)));

    // Holds the image bytes, not the names, so two songs with the same picture make the set too
    // small.
    std::set<std::string> covers;
    for (const auto& song : songs)
        covers.insert(builder::ReadFile(BuiltPath("resources/Images/" + song.Cover + ".png")));
    EXPECT_EQ(covers.size(), songs.size());
}

TEST(BuiltCatalogue, ChartsAgreeWithTheirSongsAndGetBusierWithTheDifficulty) {
    // Notes a minute for difficulties 1 to 3, found at index _Hard() - 1. Song 1001 has a narrower
    // range of its own below.
    const std::pair<double, double> paces[] = {{75, 120}, {120, 150}, {151, 200}};
    std::set<int> codes;
    for (const SongLevelData& song : ScoredSongs()) {
        SCOPED_TRACE(song.Name);
        const auto chart = BuiltChart(song);
        // TimesOf adds a row once however many lanes hold the code, so NoteNum has to equal the
        // number of rows with a 1101.
        EXPECT_EQ(std::ssize(TimesOf(chart, 1101)), song.NoteNum);
        EXPECT_EQ(TimesOf(chart, 1501), Numbers(song.CupTime));

        // The song time is in milliseconds: 150 notes in 90,000 ms make 100 a minute.
        const double pace = song.NoteNum * 60'000.0 / std::stoi(song.SongTime);
        const auto [least, most] = song.SongId == 1001 ? std::pair(75.0, 85.0) : paces[song._Hard() - 1];
        EXPECT_TRUE(pace >= least && pace <= most) << pace << " notes a minute";

        const auto jumps = Numbers(song.JumpTime), flights = Numbers(song.JumpDuring);
        // Jumps and flights are paired by index, so unequal lengths must stop the test before the
        // loop reads flights[i].
        ASSERT_EQ(jumps.size(), flights.size());
        std::set<int> lanes, colours;
        for (const NoteData& row : chart) {
            for (size_t i = 0; i < jumps.size(); ++i) {
                // No row may fall within a jump, ends included: a jump at 10,000 with a flight of
                // 2,000 bars 10,000 to 12,000.
                EXPECT_FALSE(row.StartTime >= jumps[i] && row.StartTime <= jumps[i] + flights[i]) << row.StartTime;
            }
            for (int lane = 0; lane < 5; ++lane) {
                codes.insert(row.Lines()[lane]);
                if (row.Lines()[lane] == 1101) lanes.insert(lane);
            }
            colours.insert(row.Color);
        }
        EXPECT_EQ(lanes.size(), 5u);
        EXPECT_GE(colours.size(), 2u);
    }
    // Gathered over all scored songs, so a code may be missing from one chart but not from all,
    // and a new code must be added here.
    EXPECT_THAT(codes, ElementsAre(0, 1101, 1201, 1301, 1501, 1502, 1503, 1701, 1702, 2601, 2602));
}

TEST(BuiltCatalogue, TextsReachTheColumnOfTheirLanguage) {
    const auto texts = BuiltTable<LanguageData>("config-147/Translator/Languages.txt");
    const auto green = std::ranges::find(texts, "green", &LanguageData::Key);
    ASSERT_NE(green, texts.end());
    // Three languages from different columns would show a shift between the header and the cells.
    EXPECT_EQ(std::tie(green->Arabic, green->English, green->Hindi), std::tuple("أخضر", "Green", "हरा"));
    for (const LanguageData& text : texts) {
        for (const auto& column : LanguageData::TableColumns()) EXPECT_NE(text.GetValue(column.name), "") << text.Key;
    }
}

TEST(BuiltCatalogue, EveryCarCanBeWon) {
    const auto cars = BuiltTable<CarData>("config-147/Tables/CarData_cn.txt");
    const auto levels = BuiltTable<MileData>("config-147/Tables/MileData.txt");
    const auto rewards = BuiltTable<MileRewardData>("config-147/Tables/MileRewardData.txt");
    EXPECT_EQ(cars.front().CarLockType, 0);
    EXPECT_THAT(CountBy(cars, &CarData::CarLockType), ElementsAre(Key(0), Key(1), Key(2), Pair(4, 1), Key(5)));
    EXPECT_THAT(CountBy(cars, &CarData::SkillType), ElementsAre(Key(1), Key(2), Key(3), Key(4)));
    for (const CarData& car : cars) {
        // The bool counts as 1 or 0: a car of lock type 5 needs exactly one reward row, and other
        // cars must have none.
        EXPECT_EQ(std::ranges::count(rewards, car.CarId, &MileRewardData::RewardID), car.CarLockType == 5) << car.Name;
        // Further colour lock types may occur beside these three.
        EXPECT_THAT(Numbers(car.ColorLockType), IsSupersetOf({0, 1, 2})) << car.Name;
    }
    // The levels and the rewards must end at the same mileage.
    EXPECT_EQ(levels.back().LevelMile, rewards.back().ID);
    EXPECT_EQ(rewards.back().RewardType, MileRewardData::diamondReward) << "the last reward repeats for ever";
}

}  // namespace
}  // namespace hm
