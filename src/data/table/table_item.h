#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table/table_parser.h"

namespace hm {

/// A record of a table. A key of 0 means that it is not indexed.
template <typename T>
concept ITableItem = requires(const T& record) {
    { record.Key() } -> std::same_as<int>;
    { T::TableColumns() } -> std::same_as<Columns<T>>;
};

void LogMissingTable(std::string_view table);

/// The records of a table that ought to be there: it is an error in the log when it is not.
template <ITableItem T>
std::optional<std::vector<T>> ParseExpectedTable(std::string_view table) {
    auto records = TableParser::Parse<T>(table);
    if (!records) LogMissingTable(table);
    return records;
}

/// The same as records that lists and screens can share; none when the table is missing.
template <ITableItem T>
std::vector<std::shared_ptr<T>> ParseSharedRecords(std::string_view table) {
    std::vector<std::shared_ptr<T>> shared;
    for (T& record : ParseExpectedTable<T>(table).value_or(std::vector<T>())) {
        shared.push_back(std::make_shared<T>(std::move(record)));
    }
    return shared;
}

}  // namespace hm
