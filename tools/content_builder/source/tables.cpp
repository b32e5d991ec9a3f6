/*
 * Checks the hand-written and imported tables and writes them out as tab-separated text. A source
 * is cut into rows whose first must match a fixed list of columns; cells are then looked up by
 * column name through that list. Checks throw at the first mistake with the row's place, and the
 * text is made only once they have passed. Car, mileage and reward tables are checked as a set,
 * because rewards name cars and go with mileage levels.
 */
#include "source/tables.h"

#include <algorithm>

#include <fmt/format.h>

namespace hm::builder {
namespace {

using Columns = std::vector<std::string>;

// Small enough that one more still fits in an int, which CheckMileage relies on.
constexpr int largestNumber = 1'000'000'000;

// These lists fix both the header that a source must have and the order of the cells written. They
// are split at single blanks, so every piece of a literal but the last must end in one, or two
// names would run together.
const Columns languageColumns = Split(
    "Key Arabic ChineseSimplified ChineseTraditional English French German Indonesian Italian Japanese Korean "
    "Portuguese Russian Spanish Thai Vietnamese Turkish Hindi",
    ' ');
const Columns carColumns = Split(
    "CarId Decription SortId Model CarLockType CarLockNum Name Level Color ColorLockType ColorLockNum ChangeColor "
    "Cover Freecolor SkillType SkillNum RecPriority",
    ' ');
const Columns mileageColumns = {"LevelMile", "LevelMileNum"};
const Columns rewardColumns = {"ID", "Reward_num", "RewardID", "RewardType"};
const Columns songColumns = Split(
    "SongId Decription SortId Name Author Cover RightUpTag CardType Reward UnlockType UnlockNum Note Scene Width Track "
    "SongTime JumpTime JumpDuring TryStart TryEnd File RunSpeed Hard CupTime NotesPerMinute FreeSong NoteNum",
    ' ');

// A name that is not in the list gives the index just past the last column. The reference points
// into the row and lives as long as it does.
const std::string& Cell(const Line& row, const Columns& columns, std::string_view column) {
    return row.Word(std::ranges::find(columns, column) - columns.begin());
}

/// The rows under a source's first, which must name the columns.
std::vector<Line> Records(const Source& source, const Columns& columns) {
    std::vector<Line> rows = CellLines(source);
    if (rows.empty() || rows[0].words != columns) {
        throw SourceError(rows.empty() ? Place{source.file} : rows[0],
                          fmt::format("the first row must name the columns {}", fmt::join(columns, " ")));
    }
    rows.erase(rows.begin());
    return rows;
}

// Adds to Records that every row has exactly one cell for each column and that none is empty. The
// checks below index cells directly and depend on this.
std::vector<Line> FullRecords(const Source& source, const Columns& columns) {
    std::vector<Line> rows = Records(source, columns);
    for (const Line& row : rows) {
        if (row.words.size() != columns.size()) {
            throw SourceError(row, fmt::format("{} cells where {} are needed", row.words.size(), columns.size()));
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            // A cell of blanks counts as empty, just like one of no length.
            if (row.words[i].find_first_not_of(' ') == std::string::npos) {
                throw SourceError(row, fmt::format("the cell {} is empty", columns[i]));
            }
        }
    }
    return rows;
}

// The key is the first cell, compared as text. Rows may come from several sources, so the message
// names the file as well as the line of the earlier one.
void RequireUniqueKeys(std::span<const Line> rows) {
    std::map<std::string, Place> seen;
    for (const Line& row : rows) {
        // When the key is known, emplace() changes nothing and returns the earlier entry, whose
        // place goes into the message.
        const auto [first, isNew] = seen.emplace(row.words[0], row);
        if (!isNew) {
            throw SourceError(row, fmt::format("the key '{}' is already at {}:{}", first->first, first->second.file,
                                               first->second.line));
        }
    }
}

// Checks a single car. It expects a row from FullRecords.
void CheckCar(const Line& car) {
    const struct {
        const char* column;
        int least, most;
    } numbers[] = {{"CarId", 1, largestNumber}, {"SortId", 0, largestNumber},
                   {"CarLockType", 0, 5},       {"CarLockNum", 0, largestNumber},
                   {"ChangeColor", 0, 1},       {"Cover", 0, 2},
                   {"SkillType", 0, 4},         {"RecPriority", -1, largestNumber}};
    for (const auto& [column, least, most] : numbers) car.Integer(Cell(car, carColumns, column), least, most);
    // Unlike the numbers above, this one may have a fraction.
    car.Number(Cell(car, carColumns, "SkillNum"), 0, 100);

    // Reads a cell such as "1,3,5" as numbers. An empty piece, as in "1,,5", is refused because it
    // is not a number.
    const auto list = [&](std::string_view column, int least, int most) {
        std::vector<int> values;
        for (const auto& text : Split(Cell(car, carColumns, column), ','))
            values.push_back(car.Integer(text, least, most));
        return values;
    };
    const auto colours = list("Color", 1, 7);
    const auto locks = list("ColorLockType", 0, 2);
    // The three lists run in parallel: the entries at one position describe the same colour.
    if (locks.size() != colours.size() || list("ColorLockNum", 0, largestNumber).size() != colours.size()) {
        throw SourceError(car, "Color, ColorLockType and ColorLockNum differ in length");
    }
    // Lock type 0 marks a free colour.
    if (std::ranges::count(locks, 0) == 0) throw SourceError(car, "the car has no free colour");
    // The free-colour offer grants a colour by its position, but names its pictures by the same number as an id.
    for (int position : list("Freecolor", 1, static_cast<int>(colours.size()))) {
        // Positions count from 1, and the upper limit given to list() keeps the index inside
        // `colours`. With Color "1,3,2", offering 1 passes, but offering 2 fails since position 2
        // holds the id 3.
        if (colours[position - 1] != position) {
            throw SourceError(car, fmt::format("the offered colour at position {0} must have the id {0}", position));
        }
    }
}

// Levels must run 1, 2, 3 without gaps, and each distance must exceed the one before.
void CheckMileage(std::span<const Line> levels) {
    int level = 0;
    int kilometres = 0;
    for (const Line& row : levels) {
        ++level;
        // Equal limits leave a single value that passes.
        row.Integer(row.Word(0), level, level);
        // The first distance is at least 1. After 5 and 12 the next must be 13 or more, so a
        // second 12 is refused. Once largestNumber is reached, no further level can pass.
        kilometres = row.Integer(row.Word(1), kilometres + 1, largestNumber);
    }
}

// Numbers the rows like CheckMileage. The reward's type settles what its id may be: a car in the
// car table, one of the two song ids, or any number in range for diamonds.
void CheckRewards(std::span<const Line> rewards, std::span<const Line> cars) {
    constexpr int carReward = 1, songReward = 2, diamondReward = 3;
    constexpr int hotSong = 1901, diamondSong = 1902;
    int level = 0;
    for (const Line& row : rewards) {
        ++level;
        row.Integer(row.Word(0), level, level);
        row.Integer(row.Word(1), 0, largestNumber);
        const std::string& id = row.Word(2);
        // The limits let only 1, 2 and 3 through, so the default case is the diamonds.
        switch (row.Integer(row.Word(3), carReward, diamondReward)) {
            case carReward:
                // Ids are compared as text, so "07" does not find car "7".
                if (std::ranges::none_of(cars, [&](const Line& car) { return car.words[0] == id; })) {
                    throw SourceError(row, "there is no car " + id);
                }
                break;
            case songReward: row.Integer(id, hotSong, diamondSong); break;
            default: row.Integer(id, 0, largestNumber);
        }
    }
}

}  // namespace

std::string TableText(std::span<const std::string> columns, std::span<const Line> rows) {
    // The same names fill both heading rows.
    std::string text = fmt::format("{0}\n{0}\n", fmt::format("{}", fmt::join(columns, "\t")));
    for (const Line& row : rows) text += fmt::format("{}\n", fmt::join(row.words, "\t"));
    return text;
}

// Keys must be unique across all the sources together, so the check waits until they are merged.
// Rows keep the order of the sources, and no sources give a table of headings alone.
std::string LanguageTable(std::span<const Source> sources) {
    std::vector<Line> rows;
    for (const Source& source : sources) std::ranges::move(FullRecords(source, languageColumns), back_inserter(rows));
    RequireUniqueKeys(rows);
    return TableText(languageColumns, rows);
}

// FullRecords runs first because the checks rely on complete rows. Only cars need the search for
// double keys: the numbering of levels and rewards already rules them out.
ProgressTables MakeProgressTables(const Source& cars, const Source& mileage, const Source& mileageRewards) {
    const auto carRows = FullRecords(cars, carColumns);
    const auto levels = FullRecords(mileage, mileageColumns);
    const auto rewards = FullRecords(mileageRewards, rewardColumns);
    RequireUniqueKeys(carRows);
    std::ranges::for_each(carRows, CheckCar);
    CheckMileage(levels);
    CheckRewards(rewards, carRows);
    // Both tables are numbered from 1 without gaps by now, so equal counts mean that every level
    // has its reward.
    if (rewards.size() != levels.size())
        throw SourceError({mileageRewards.file}, "each mileage level needs one reward");
    return {TableText(carColumns, carRows), TableText(mileageColumns, levels), TableText(rewardColumns, rewards)};
}

// The span views a constant of this file, which lasts as long as the program runs.
std::span<const std::string> SongColumns() {
    return songColumns;
}

// Uses Records rather than FullRecords, so cells outside the ones tested here may be empty. A row
// too short to reach a tested column is refused by Word().
std::vector<Line> ImportedSongRows(const Source& source) {
    std::vector<Line> rows = Records(source, songColumns);
    for (const Line& row : rows) {
        for (const char* column : {"SongId", "SortId", "Reward", "UnlockType", "UnlockNum", "Scene", "Hard"}) {
            row.Integer(SongCell(row, column), 0, largestNumber);
        }
        // The length may have a fraction, but must be at least 1.
        row.Number(SongCell(row, "SongTime"), 1, largestNumber);
    }
    return rows;
}

const std::string& SongCell(const Line& row, std::string_view column) {
    return Cell(row, songColumns, column);
}

// Rows are written in the order given; two with the same SongId are refused.
std::string SongTable(std::span<const Line> rows) {
    RequireUniqueKeys(rows);
    return TableText(songColumns, rows);
}

}  // namespace hm::builder
