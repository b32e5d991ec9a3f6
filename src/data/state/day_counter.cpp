#include "data/state/day_counter.h"

#include <algorithm>
#include <limits>

#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm {

DayCounter DayCounter::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '#');
    if (parts.size() != 2) return {};

    const auto count = ParseInt(parts[1]);
    if (!count) return {};
    // A date that cannot be read costs the day, not the count, or a cap would open again.
    return {DateTime::Parse(parts[0]).value_or(DateTime()), *count};
}

std::string DayCounter::ToString() const {
    return date.ToShortDateString() + "#" + std::to_string(count);
}

bool DayCounter::IsSameDay() const {
    return date.Day() == DateTime::Now().Day();
}

DayCounter DayCounter::Counted() const {
    return {DateTime::Today(), std::min(count, std::numeric_limits<int>::max() - 1) + 1};
}

}  // namespace hm
