#pragma once

#include <span>

#include "source/source_text.h"

namespace hm::builder {

/// A table as the game reads it: a row of captions, a row of field names, and the records.
std::string TableText(std::span<const std::string> columns, std::span<const Line> rows);

/// Merges the features' text files into the language table.
std::string LanguageTable(std::span<const Source> sources);

/// The tables that are written by hand. They refer to each other, so they are checked together.
struct ProgressTables {
    std::string cars;
    std::string mileage;
    std::string mileageRewards;
};

ProgressTables MakeProgressTables(const Source& cars, const Source& mileage, const Source& mileageRewards);

/// The columns of the song table, which begin with those that the batch chart maker writes.
std::span<const std::string> SongColumns();

/// The song table's rows that come from the batch chart maker and not from scores.
std::vector<Line> ImportedSongRows(const Source& source);

/// The cell of a song row under that column.
const std::string& SongCell(const Line& row, std::string_view column);

std::string SongTable(std::span<const Line> rows);

}  // namespace hm::builder
