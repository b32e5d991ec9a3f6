#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

/// The distance between two dates.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1e3; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    /// The span as whole days, and the hours, minutes and seconds that are left over.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// What a calendar and a clock on the wall show, to the millisecond. It carries no time zone.
class DateTime {
public:
    /// The earliest date: 1 January of year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The application's wall clock, in the device's time zone or in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static DateTime FromLocal(std::chrono::system_clock::time_point instant);
    static DateTime FromUtc(std::chrono::system_clock::time_point instant);
    /// The instant at which the device's local clock shows this date.
    std::chrono::system_clock::time_point ToInstant() const;

    /// Reads "12/31/2020" or "2020-12-31", optionally followed by "23:59", "23:59:58" or "11:59:58 PM".
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// From 1 to 366.
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddSeconds(double seconds) const;

    /// "1/31/2020"
    std::string ToShortDateString() const;
    /// "1/31/2020 9:05:00 PM"
    std::string ToString() const;
    /// "2020-01-31T21:05:00"
    std::string ToIsoString() const;

    TimeSpan operator-(DateTime other) const { return {(time_ - other.time_).count()}; }
    auto operator<=>(const DateTime&) const = default;

private:
    using Time = std::chrono::sys_time<std::chrono::milliseconds>;

    explicit DateTime(Time time) : time_(time) {}
    std::chrono::sys_days Days() const { return std::chrono::floor<std::chrono::days>(time_); }

    Time time_ = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
};

}  // namespace hm
