#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/table/column.h"
#include "data/table/loaded_texts.h"
#include "engine/format/strings.h"

namespace hm {

/// A cell that does not convert to its field's type.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads tab-separated tables: a line of captions, a line of column names, then one record a line. Empty lines do not
/// count. A record type `T` lists its columns in `T::TableColumns()`; other columns are ignored.
namespace TableParser {

/// The columns that name a field, by the position of their cells.
template <typename T>
using ColumnMap = std::map<size_t, Column<T>>;

namespace detail {

constexpr size_t headerLines = 2;

/// The lines that count, or none at all, after an error in the log, when there is no record among them.
std::vector<std::string> TableLines(std::string_view text, std::string_view tableLabel);
[[noreturn]] void FailCell(size_t line, size_t column, std::string_view name, std::string_view typeName,
                           std::string_view cell);
void LogFailedTable(std::string_view tableLabel);
void LogNoText();

}  // namespace detail

template <typename T>
ColumnMap<T> GetPropertyInfos(std::string_view memberLine) {
    const std::vector<std::string> names = SplitNonEmpty(memberLine, "\t");
    ColumnMap<T> map;
    for (const Column<T>& column : T::TableColumns()) {
        for (size_t position = 0; position < names.size(); ++position) {
            if (names[position] == column.name) map.emplace(position, column);
        }
    }
    return map;
}

/// Converts one cell into its field. False when it does not convert.
template <typename T>
bool ParsePropertyValue(T& obj, const Column<T>& fieldInfo, std::string_view valueStr) {
    return fieldInfo.read(obj, valueStr);
}

/// The record of line `idx`. Fields whose cell is empty or missing keep their defaults.
template <typename T>
T ParseObject(std::span<const std::string> lines, size_t idx, const ColumnMap<T>& propertyInfos) {
    const std::vector<std::string> cells = Split(lines[idx], '\t');
    T record;
    for (const auto& [position, column] : propertyInfos) {
        if (position >= cells.size() || cells[position].empty()) continue;
        if (!ParsePropertyValue(record, column, cells[position])) {
            detail::FailCell(idx, position, column.name, column.typeName, cells[position]);
        }
    }
    return record;
}

namespace detail {

template <typename T>
std::optional<std::vector<T>> ParseText(std::string_view text, std::string_view tableLabel) {
    const std::vector<std::string> lines = TableLines(text, tableLabel);
    if (lines.empty()) return std::nullopt;

    const ColumnMap<T> map = GetPropertyInfos<T>(lines[headerLines - 1]);
    std::vector<T> records;
    records.reserve(lines.size() - headerLines);
    try {
        for (size_t i = headerLines; i < lines.size(); ++i) records.push_back(ParseObject<T>(lines, i, map));
    } catch (const TableError&) {
        LogFailedTable(tableLabel);
        throw;
    }
    return records;
}

}  // namespace detail

/// The records of a loaded table such as "Tables/MileData"; nothing when it is not loaded or has no record.
/// Throws `TableError`.
template <typename T>
std::optional<std::vector<T>> Parse(std::string_view name) {
    const std::string* text = LoadedTexts::Instance().Find(name);
    if (!text) return std::nullopt;
    return detail::ParseText<T>(*text, name);
}

/// The same for the text of a table.
template <typename T>
std::optional<std::vector<T>> ParseValue(std::string_view value) {
    if (!value.empty()) return detail::ParseText<T>(value, value);
    detail::LogNoText();
    return std::nullopt;
}

/// The non-empty cells of every line of a loaded table in the tables' folder; nothing when it is missing.
std::optional<std::vector<std::vector<std::string>>> ParseTable(std::string_view name);

}  // namespace TableParser
}  // namespace hm
