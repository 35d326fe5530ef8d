/*
 * Checks the calendar arithmetic behind DateTime, which counts ticks of 100 ns from the start of
 * year 1. Conversions are tested from two sides: against known tick values, and against a calendar
 * that the test advances by itself through the whole range. The remaining tests cover the borders,
 * where impossible fields give no value but arithmetic that runs past either end stops at that
 * end.
 */
#include "engine/core/date_time.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

constexpr std::int64_t kTicksPerSecond = DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerDay;

// Throws std::bad_optional_access when the fields are impossible, so a mistyped date fails its
// test instead of comparing as some other time.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ticks = 0) {
    return DateTime::FromCivil({year, month, day, hour, minute, second, ticks}).value();
}

TEST(Calendar, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(4));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_FALSE(IsLeapYear(1));
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(DaysInMonth(2023, month), lengths[month - 1]);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    // A month outside 1 to 12 has length 0 and is not used as an index.
    EXPECT_EQ(DaysInMonth(2024, 0), 0);
    EXPECT_EQ(DaysInMonth(2024, 13), 0);
}

TEST(DateTime, KnownInstantsHaveTheirTicks) {
    EXPECT_EQ(At(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(At(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(At(2024, 2, 29, 13, 45, 30, 1'234'567).Ticks(), 638'448'111'301'234'567);
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, 9'999'999).Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::Max().Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(At(2024, 2, 29, 13, 45, 30, 1'234'567).ToCivil(),
              (CivilTime{2024, 2, 29, 13, 45, 30, 1'234'567}));
    EXPECT_EQ(DateTime::Max().ToCivil(), (CivilTime{9999, 12, 31, 23, 59, 59, 9'999'999}));
}

TEST(DateTime, EveryDayOfTheRangeRoundTrips) {
    // Walks the calendar a day at a time, independently of the conversion, from year 1 to 9999.
    CivilTime civil{1, 1, 1, 12, 30, 15, 42};
    // Day one of year 1 is a Monday in this calendar; from here the weekday is only counted on.
    int weekDay = static_cast<int>(DayOfWeek::Monday);
    for (std::int64_t days = 0;; ++days) {
        // A time of 12:30:15 and 42 ticks, 45,015 seconds into the day, shows errors that midnight
        // would hide, such as a lost remainder.
        const std::int64_t ticks = days * kTicksPerDay + (12 * 3600 + 30 * 60 + 15) * kTicksPerSecond + 42;
        const std::optional<DateTime> time = DateTime::FromCivil(civil);
        // Assertions stop at the first wrong day, as the loop visits more than 3.6 million of
        // them.
        ASSERT_TRUE(time.has_value()) << civil.year << "-" << civil.month << "-" << civil.day;
        ASSERT_EQ(time->Ticks(), ticks) << civil.year << "-" << civil.month << "-" << civil.day;
        ASSERT_EQ(DateTime::FromTicks(ticks).ToCivil(), civil) << ticks;
        ASSERT_EQ(static_cast<int>(time->WeekDay()), weekDay) << ticks;
        weekDay = (weekDay + 1) % 7;
        // Carries day into month and month into year. It relies on DaysInMonth, which has its own
        // test above, and leaves the loop after the last day of 9999.
        if (++civil.day > DaysInMonth(civil.year, civil.month)) {
            civil.day = 1;
            if (++civil.month > 12) {
                civil.month = 1;
                if (++civil.year > 9999) break;
            }
        }
    }
}

TEST(DateTime, KnownWeekDays) {
    EXPECT_EQ(At(1970, 1, 1).WeekDay(), DayOfWeek::Thursday);
    EXPECT_EQ(At(2000, 1, 1).WeekDay(), DayOfWeek::Saturday);
    EXPECT_EQ(At(2024, 2, 29, 23, 59, 59).WeekDay(), DayOfWeek::Thursday);
    EXPECT_EQ(At(2025, 6, 1).WeekDay(), DayOfWeek::Sunday);
}

TEST(DateTime, RejectsImpossibleFields) {
    // Each row breaks one field and leaves the ones after it at their defaults. Second 60 is
    // refused too, so leap seconds cannot be expressed, and 10,000,000 ticks would be a whole
    // further second.
    const CivilTime bad[] = {
        {0, 1, 1},
        {10000, 1, 1},
        {2024, 0, 1},
        {2024, 13, 1},
        {2024, 1, 0},
        {2024, 1, 32},
        {2023, 2, 29},
        {1900, 2, 29},
        {2024, 4, 31},
        {2024, 1, 1, 24},
        {2024, 1, 1, -1},
        {2024, 1, 1, 0, 60},
        {2024, 1, 1, 0, 0, 60},
        {2024, 1, 1, 0, 0, 0, 10'000'000},
        {2024, 1, 1, 0, 0, 0, -1},
    };
    for (const CivilTime& c : bad) {
        EXPECT_FALSE(DateTime::FromCivil(c).has_value()) << c.year << "-" << c.month << "-" << c.day << " "
                                                         << c.hour << ":" << c.minute << ":" << c.second;
    }
    EXPECT_TRUE(DateTime::FromCivil({2000, 2, 29}).has_value());
}

TEST(DateTime, ArithmeticRoundsToTicksAndStaysInRange) {
    const DateTime start = At(2024, 12, 31, 23, 59, 59);
    EXPECT_EQ(start.AddSeconds(1), At(2025, 1, 1));
    EXPECT_EQ(start.AddSeconds(-86'400), At(2024, 12, 30, 23, 59, 59));
    // A sixtieth of a second is 166,666.67 ticks and goes to the nearest tick, the same size in
    // both directions.
    EXPECT_EQ(start.AddSeconds(-1.0 / 60.0).Ticks() - start.Ticks(), -166'667);
    EXPECT_EQ(start.AddSeconds(1.0 / 60.0).Ticks() - start.Ticks(), 166'667);
    // January and February 2025 have 59 days together, so 60 days after December 31 is March 1.
    EXPECT_EQ(start.AddDays(60), At(2025, 3, 1, 23, 59, 59));
    EXPECT_EQ(start.AddDays(0.5), At(2025, 1, 1, 11, 59, 59));
    // NaN has no direction to clamp towards, so the time stays as it was.
    EXPECT_EQ(start.AddSeconds(std::nan("")), start);
    EXPECT_EQ(start.AddDays(1e9), DateTime::Max());
    EXPECT_EQ(start.AddSeconds(-1e300), DateTime::Min());
    EXPECT_EQ(start.AddSeconds(INFINITY), DateTime::Max());
    // A plain addition would overflow the signed 64-bit count here; the limit has to be applied
    // without computing that sum.
    EXPECT_EQ(DateTime::Max().AddTicks(INT64_MAX), DateTime::Max());
    EXPECT_EQ(DateTime::FromTicks(-5), DateTime::Min());
    EXPECT_DOUBLE_EQ(At(2025, 1, 1, 0, 0, 1, 5'000'000).SecondsSince(start), 2.5);
    EXPECT_DOUBLE_EQ(start.SecondsSince(At(2025, 1, 1)), -1.0);
    EXPECT_EQ(start.Date(), At(2024, 12, 31));
    EXPECT_LT(start, start.AddTicks(1));
}

TEST(DateTime, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
    // A quarter of a second is 2,500,000 ticks, so the fraction survives.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000.25), At(2023, 11, 14, 22, 13, 20, 2'500'000));
    EXPECT_DOUBLE_EQ(At(1969, 12, 31, 23, 59, 59).UnixSeconds(), -1.0);
}

}  // namespace
}  // namespace Velmo::Engine
