#pragma once

#include <string>
#include <string_view>

#include "engine/format/date_time.h"

namespace hm {

/// How often something capped by the day has been shown, and when last. It is stored as "12/31/2020#2".
///
///     if (!DataManager::PopRateUsDateAndTimes().ReachedToday(2)) ...
///     DataManager::SetPopRateUsDateAndTimes(DataManager::PopRateUsDateAndTimes().Counted());
struct DayCounter {
    /// A text without a count that can be read gives a counter that has never counted; a date that cannot be read
    /// is 1 January of year 1.
    static DayCounter Parse(std::string_view text);
    std::string ToString() const;

    /// Only the day of the month is compared.
    bool IsSameDay() const;
    /// It last counted today, and has come to `cap`.
    bool ReachedToday(int cap) const { return count >= cap && IsSameDay(); }
    /// With one more showing, today. A new day does not restart the count.
    [[nodiscard]] DayCounter Counted() const;

    bool operator==(const DayCounter&) const = default;

    DateTime date{1970, 1, 1};
    int count = 0;
};

}  // namespace hm
