/*
 * Converts between tick counts and calendar fields, and does arithmetic on instants. Both
 * directions go through a day number counted from 0001-01-01, worked out in 400-year eras whose
 * years begin in March. Arithmetic ends in FromTicks, which holds the result within the supported
 * years.
 */
#include "engine/core/date_time.h"

#include <cmath>

#include "engine/core/numbers.h"

namespace Velmo::Engine {

namespace {

// Days from 0001-01-01 to the date, for a valid date. The year is shifted to start in March, so the leap
// day falls at the end of it (the days-from-civil method).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February belong to the year before, so 0001-01-01 has y = 0.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = y / 400;  // y >= 0 for years 1..9999
    const std::int64_t yearOfEra = y - era * 400;
    // Counts the days before the month, with March as 0, then adds the day. May is 2, and (153 * 2
    // + 2) / 5 = 61, the 31 days of March plus the 30 of April.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 0000-03-01 is day 0 of the scheme; 0001-01-01 is 306 days after it.
    return era * 146'097 + dayOfEra - 306;
}

struct CalendarDate {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, for day numbers from 0 up; the same offset of 306 moves the count
// back to 0000-03-01.
CalendarDate CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days before dividing by 365, so that a leap day stays in its own year.
    // Day 1460 is the 29 February that ends year 3: (1460 - 1) / 365 = 3, where 1460 / 365 would
    // give 4.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula: day 61 gives (305 + 2) / 153 = 2, which is May, and the next line
    // gives day 1.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted months 10 and 11 are January and February, which is why the year below goes up by
    // one for them.
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Rounds a tick count held in a double to the nearest tick, saturating.
std::int64_t RoundTicks(double ticks) { return SaturatingCast<std::int64_t>(std::round(ticks)); }

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which month 0 or 13 would index out of bounds.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    if (std::isnan(seconds)) return DateTime(kUnixEpochTicks);
    return DateTime(kUnixEpochTicks).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59 || c.ticks < 0 || c.ticks >= kTicksPerSecond) {
        return std::nullopt;
    }
    const std::int64_t seconds = c.hour * 3600 + c.minute * 60 + c.second;
    return DateTime(DaysFromCivil(c.year, c.month, c.day) * kTicksPerDay + seconds * kTicksPerSecond +
                    c.ticks);
}

CivilTime DateTime::ToCivil() const {
    const CalendarDate date = CivilFromDays(ticks_ / kTicksPerDay);
    // The operators run left to right: first the ticks since midnight, then whole seconds.
    const std::int64_t secondOfDay = ticks_ % kTicksPerDay / kTicksPerSecond;
    return {date.year,
            date.month,
            date.day,
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60),
            static_cast<int>(ticks_ % kTicksPerSecond)};
}

DayOfWeek DateTime::WeekDay() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

double DateTime::UnixSeconds() const {
    // Subtracts as integers, which is exact. Near the epoch's 6.2e17 ticks a double can only step
    // by 128 ticks, so converting first would lose precision.
    return static_cast<double>(ticks_ - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

// The sum has to saturate before FromTicks clamps it, since a wrapped sum could land on the wrong
// end of the range.
DateTime DateTime::AddTicks(std::int64_t ticks) const { return FromTicks(SaturatingAdd(ticks_, ticks)); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Handled here because NaN has no tick count to round to.
    if (std::isnan(seconds)) return *this;
    return AddTicks(RoundTicks(seconds * static_cast<double>(kTicksPerSecond)));
}

DateTime DateTime::AddDays(double days) const {
    if (std::isnan(days)) return *this;
    return AddTicks(RoundTicks(days * static_cast<double>(kTicksPerDay)));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

}  // namespace Velmo::Engine
