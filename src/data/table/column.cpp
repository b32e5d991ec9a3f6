/*
 * Each `ReadCell` overload parses a cell and hands the result to `Store`, which writes the field
 * only when there is a value.
 */
#include "data/table/column.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm {
namespace {

std::optional<int> ParseWholeFloat(std::string_view cell) {
    constexpr double relativeTolerance = 1e-6;
    const auto number = ParseFloat(cell);
    // The comparison is made in double because a float would round the int limit up to 2147483648
    // and let that value through to the cast.
    if (!number || std::abs(static_cast<double>(*number)) > std::numeric_limits<int>::max()) return std::nullopt;

    const float whole = std::trunc(*number);
    // The tolerance grows with the number: 12.00001 still counts as 12, while 12.5 is refused.
    if (std::abs(*number - whole) > relativeTolerance * std::abs(*number)) return std::nullopt;
    return static_cast<int>(whole);
}

template <typename Number, typename Field>
bool Store(std::optional<Number> number, Field& field) {
    if (number) field = static_cast<Field>(*number);
    return number.has_value();
}

}  // namespace

// Plain integers are tried first because a float cannot hold every int: 16777217 would become
// 16777216.
bool ReadCell(std::string_view cell, int& field) {
    return Store(ParseInt(cell), field) || Store(ParseWholeFloat(cell), field);
}

bool ReadCell(std::string_view cell, std::uint8_t& field) {
    const auto number = ParseInt(cell);
    // An empty optional compares below 0, so a failed parse already stops at the first test.
    return number >= 0 && number <= 255 && Store(number, field);
}

bool ReadCell(std::string_view cell, float& field) {
    return Store(ParseFloat(cell), field);
}

bool ReadCell(std::string_view cell, double& field) {
    return Store(ParseDouble(cell), field);
}

bool ReadCell(std::string_view cell, std::string& field) {
    // Doubled quotes are halved before the outer pair goes: `"say ""hi"""` ends as `say "hi"`.
    field = Replace(cell, "\"\"", "\"");
    if (field.size() >= 3 && field.starts_with('"') && field.ends_with('"')) field = field.substr(1, field.size() - 2);
    return true;
}

}  // namespace hm
