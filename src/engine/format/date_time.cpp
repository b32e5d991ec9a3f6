/*
 * Converts between clock instants, calendar fields and text for `DateTime`, whose whole state is
 * one count of milliseconds without a zone. Every field is worked out from that count on request,
 * by way of `Days()` or `TimeOfDay()`. Local time exists only at the edges: `FromLocal` adds the
 * device's offset and `ToInstant` takes it off again. `Parse` reads what the three text methods
 * write, and anything else becomes nullopt.
 */
#include "engine/format/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm {
namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;

// The result may be a day that does not exist, such as 30 February, so unchecked input needs
// `ok()` before it is used.
chrono::year_month_day Calendar(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

/// The runs of one to four digits between separators; none when there is anything else.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& digits : Split(text, separator)) {
        // Four digits at most, and nothing but digits, means that `ParseInt` below cannot fail and
        // its result can be dereferenced. Signs and blanks are refused here too.
        if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != digits.npos) return {};
        numbers.push_back(*ParseInt(digits));
    }
    return numbers;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const char separator = Contains(text, "/") ? '/' : '-';
    std::vector<int> parts = Numbers(text, separator);
    if (parts.size() != 3) return std::nullopt;
    // A separator at index 4 means that the year comes first. Otherwise the order is month, day,
    // year: "12/31/2020" gives {12, 31, 2020}, which becomes {2020, 12, 31}.
    if (text.find(separator) != 4) parts = {parts[2], parts[0], parts[1]};

    const int year = parts[0], month = parts[1], day = parts[2];
    // The upper limits are tested before `Calendar` because chrono keeps months and days in a
    // byte, where a larger number would not survive. `ok()` then refuses zeros and days that the
    // month lacks.
    if (year < 1 || month > 12 || day > 31 || !Calendar(year, month, day).ok()) return std::nullopt;
    return DateTime(year, month, day);
}

/// Seconds since midnight. `half` is "AM", "PM" or, for the 24-hour clock, empty.
std::optional<int> ParseTime(std::string_view text, std::string_view half) {
    std::vector<int> parts = Numbers(text, ':');
    if (parts.size() == 2) parts.push_back(0);
    if (parts.size() != 3 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;

    int hour = parts[0];
    if (!half.empty()) {
        if (hour > 12 || (half != "AM" && half != "PM")) return std::nullopt;
        // Twelve counts as zero: "12:30 AM" is 0:30 and "12:30 PM" is 12:30.
        hour = hour % 12 + (half == "PM" ? 12 : 0);
    }
    return (hour * 60 + parts[1]) * 60 + parts[2];
}

}  // namespace

// The time parts are simply added, so an hour of 24 gives midnight of the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : time_(chrono::sys_days(Calendar(year, month, day)) + chrono::hours(hour) + chrono::minutes(minute) +
            chrono::seconds(second)) {}

DateTime DateTime::Now() {
    return FromLocal(App().Env().wallClock());
}

DateTime DateTime::UtcNow() {
    return FromUtc(App().Env().wallClock());
}

// Stores the local reading as if it were UTC. With an offset of 7200 seconds, 12:00 UTC becomes
// 14:00. The offset is the one in force at that instant, so summer time is included.
DateTime DateTime::FromLocal(chrono::system_clock::time_point instant) {
    const std::time_t seconds = chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    return FromUtc(instant + chrono::seconds(local.tm_gmtoff));
}

DateTime DateTime::FromUtc(chrono::system_clock::time_point instant) {
    // Flooring, unlike a cast, also rounds towards the past before 1970, where the counts are
    // negative.
    return DateTime(chrono::floor<chrono::milliseconds>(instant));
}

chrono::system_clock::time_point DateTime::ToInstant() const {
    // A `tm_isdst` of -1 lets `mktime` find out whether summer time applies on that date.
    std::tm local{.tm_sec = Second(),
                  .tm_min = Minute(),
                  .tm_hour = Hour(),
                  .tm_mday = Day(),
                  .tm_mon = Month() - 1,
                  .tm_year = Year() - 1900,
                  .tm_isdst = -1};
    // The system's clock spans only a few centuries.
    constexpr std::time_t limit = chrono::floor<chrono::seconds>(chrono::system_clock::duration::max()).count() - 1;
    // Clamped before the conversion, which would overflow for a year such as 1. The second taken
    // off the limit leaves room for the milliseconds, which `tm` cannot carry and the next line
    // adds.
    const std::time_t seconds = std::clamp(std::mktime(&local), -limit, limit);
    return chrono::system_clock::from_time_t(seconds) + chrono::milliseconds(TimeOfDay().milliseconds % 1000);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Upper case lets "pm" and a lower-case "t" through. The T is a separator for the ISO form.
    std::vector<std::string> words = SplitNonEmpty(ToUpperAscii(Trim(text)), " T");
    if (words.empty() || words.size() > 3) return std::nullopt;

    const auto date = ParseDate(words[0]);
    if (!date || words.size() == 1) return date;
    // Without a third word this adds an empty one, which `ParseTime` takes as the 24-hour clock.
    words.resize(3);
    const auto seconds = ParseTime(words[1], words[2]);
    if (!seconds) return std::nullopt;
    return date->AddSeconds(*seconds);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(Days()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(Days()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(Days()).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(Days()).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(Time(Days()));
}

// The other `Add` methods end here. The distance is clamped, not the sum, so that a huge argument
// stops at the start of year 1 or the last second of `lastYear` before it can overflow the count.
DateTime DateTime::AddSeconds(double seconds) const {
    const double earliest = (DateTime() - *this).TotalSeconds();
    const double latest = (DateTime(lastYear, 12, 31, 23, 59, 59) - *this).TotalSeconds();
    return DateTime(time_ + chrono::milliseconds(std::llround(std::clamp(seconds, earliest, latest) * 1000)));
}

std::string DateTime::ToShortDateString() const {
    return fmt::format("{}/{}/{:04}", Month(), Day(), Year());
}

std::string DateTime::ToString() const {
    // Maps hours 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
    return fmt::format("{} {}:{:02}:{:02} {}", ToShortDateString(), (Hour() + 11) % 12 + 1, Minute(), Second(),
                       Hour() < 12 ? "AM" : "PM");
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace hm
