#pragma once

// An instant as a count of 100-nanosecond ticks since 0001-01-01T00:00:00 UTC on the proleptic Gregorian
// calendar, the form the save format and the server keep times in, so seven decimals of a second are exact.
// The range is the years 1 to 9999. A DateTime holds no zone: it is UTC unless its owner says otherwise.

#include <compare>
#include <cstdint>
#include <optional>

namespace Velmo::Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day on the calendar, with the fraction of the second in ticks (0..9'999'999).
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;

    bool operator==(const CivilTime&) const = default;
};

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31T23:59:59.9999999
    // 1970-01-01T00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

    constexpr DateTime() = default;
    // Held within the range.
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        return DateTime(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks));
    }
    static DateTime FromUnixSeconds(double seconds);
    // nullopt when any field is out of range (month 13, 30 February, hour 24, ...).
    static std::optional<DateTime> FromCivil(const CivilTime& civil);
    static constexpr DateTime Min() { return DateTime(0); }
    static constexpr DateTime Max() { return DateTime(kMaxTicks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    CivilTime ToCivil() const;
    DayOfWeek WeekDay() const;
    // Midnight at the start of the same day.
    DateTime Date() const;
    double UnixSeconds() const;

    // These hold the result within the range. Fractions are rounded to the nearest tick; NaN adds nothing.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // this - earlier, in seconds.
    double SecondsSince(DateTime earlier) const;

    constexpr auto operator<=>(const DateTime&) const =
        default;  // NOLINT(modernize-use-nullptr): a defaulted <=> has no pointer for tidy to see

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

}  // namespace Velmo::Engine
