#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hm {

/// Converts a cell for a field of that type. When the cell does not convert, the field keeps its value and the result
/// is false. An integer may be written as a whole float ("12.0", "1e3"), and a text may be quoted.
bool ReadCell(std::string_view cell, int& field);
bool ReadCell(std::string_view cell, std::uint8_t& field);
bool ReadCell(std::string_view cell, float& field);
bool ReadCell(std::string_view cell, double& field);
bool ReadCell(std::string_view cell, std::string& field);

/// A field of a record, and the name under which a table fills it. A record lists its own:
///
///     static Columns<ActorData> TableColumns() { return {{"Id", &ActorData::Id}, {"Name", &ActorData::Name}}; }
template <typename Record>
struct Column {
    template <typename Field>
    Column(std::string_view columnName, Field Record::*member)
        : name(columnName),
          typeName(TypeName<Field>()),
          read([member](Record& record, std::string_view cell) { return ReadCell(cell, record.*member); }) {}

    /// For an enumeration, whose cell is one of these names or a number.
    template <typename Enum>
    Column(std::string_view columnName, Enum Record::*member,
           std::type_identity_t<std::map<std::string_view, Enum>> values)
        : name(columnName), typeName("enumeration"), read([member, values](Record& record, std::string_view cell) {
              const auto named = values.find(cell);
              int number = 0;
              if (named == values.end() && !ReadCell(cell, number)) return false;
              record.*member = named == values.end() ? static_cast<Enum>(number) : named->second;
              return true;
          }) {}

    std::string_view name;
    std::string_view typeName;
    std::function<bool(Record&, std::string_view)> read;

private:
    template <typename Field>
    static constexpr std::string_view TypeName() {
        if (std::is_same_v<Field, int>) return "int";
        if (std::is_same_v<Field, std::uint8_t>) return "byte";
        if (std::is_same_v<Field, float>) return "float";
        return std::is_same_v<Field, double> ? "double" : "text";
    }
};

template <typename Record>
using Columns = std::vector<Column<Record>>;

}  // namespace hm
