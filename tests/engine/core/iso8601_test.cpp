/*
 * Checks reading and writing of ISO 8601 times, with expected values computed as ticks from one
 * fixed day. Parsing converts to UTC and reports separately whether the text named an offset, so a
 * caller can tell a local time from a UTC one. The strict list of rejected texts marks the border
 * of the accepted form. Formatting produces a single fixed form that parsing must return to the
 * same tick.
 */
#include "engine/core/iso8601.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

// Ticks of 2024-03-10T00:00:00.
constexpr std::int64_t kDay = 638'456'256'000'000'000;
// Units in ticks, 10,000,000 to the second, so the tables below can be written as sums.
constexpr std::int64_t kSecond = DateTime::kTicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;

TEST(ParseIso8601, AcceptsTheUsualForms) {
    struct Case {
        const char* text;
        std::int64_t utcTicks;
        bool hadOffset;
    };
    // An offset is subtracted to reach UTC: 12:00+03:00 is 09:00 and 12:00-0330 is 15:30. Without
    // one the time is taken as it stands and hadOffset stays false. The last row is in range only
    // after its offset is applied, one hour before the maximum.
    const Case cases[] = {
        {"2024-03-10", kDay, false},
        {"2024-03-10T14:05", kDay + 14 * kHour + 5 * kMinute, false},
        {"2024-03-10 14:05:09", kDay + 14 * kHour + 5 * kMinute + 9 * kSecond, false},
        {"2024-03-10T14:05:09Z", kDay + 14 * kHour + 5 * kMinute + 9 * kSecond, true},
        {"2024-03-10T14:05:09z", kDay + 14 * kHour + 5 * kMinute + 9 * kSecond, true},
        {"2024-03-10T14:05Z", kDay + 14 * kHour + 5 * kMinute, true},
        {"2024-03-10T00:00:00.5Z", kDay + 5'000'000, true},
        {"2024-03-10T00:00:00.1234567Z", kDay + 1'234'567, true},
        {"2024-03-10T00:00:00.0000001", kDay + 1, false},
        {"2024-03-10T00:00:00.123456789Z", kDay + 1'234'567, true},  // digits past seven are cut, not rounded
        {"2024-03-10T00:00:00.99999999Z", kDay + 9'999'999, true},
        {"2024-03-10T12:00:00+03:00", kDay + 9 * kHour, true},
        {"2024-03-10T12:00:00-0330", kDay + 15 * kHour + 30 * kMinute, true},
        {"2024-03-10T12:00:00+05", kDay + 7 * kHour, true},
        {"2024-03-10T01:00:00+02:00", kDay - kHour, true},  // the previous day in UTC
        {"2024-03-10T23:30-01:00", kDay + 24 * kHour + 30 * kMinute, true},
        {"2024-03-10T12:00:00.25-00:00", kDay + 12 * kHour + 2'500'000, true},
        {"2024-02-29", kDay - 10 * 24 * kHour, false},
        {"0001-01-01T00:00:00Z", 0, true},
        {"9999-12-31T23:59:59.9999999Z", DateTime::kMaxTicks, true},
        {"9999-12-31T23:59:59.9999999+01:00", DateTime::kMaxTicks - kHour, true},
    };
    for (const Case& c : cases) {
        const std::optional<ParsedDateTime> parsed = ParseIso8601(c.text);
        // An assertion, because the lines below read through the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->utc.Ticks(), c.utcTicks) << c.text;
        EXPECT_EQ(parsed->hadOffset, c.hadOffset) << c.text;
    }
}

TEST(ParseIso8601, RejectsMalformedAndOutOfRangeText) {
    // Some refusals sit next to accepted forms: a lower-case z is read but a lower-case t is not,
    // a fraction needs seconds before it, and a date alone takes no offset. Offsets have limits of
    // their own, so hour 24 or minute 60 is refused there as well. Near both ends of the calendar
    // the range is checked after conversion to UTC.
    const char* rejected[] = {
        "",
        "2024",
        "2024-03",
        "2024-3-10",
        "24-03-10",
        "+2024-03-10",
        "20240310",
        "2024/03/10",
        "2024-13-01",
        "2024-00-10",
        "2024-02-30",
        "2023-02-29",
        "2024-04-31",
        "0000-01-01",
        "2024-03-10T",
        "2024-03-10T14",
        "2024-03-10T14:5",
        "2024-03-10T1:05",
        "2024-03-10T24:00",
        "2024-03-10T24:00:00",
        "2024-03-10T14:60",
        "2024-03-10T14:05:60",
        "2024-03-10T14:05:09.",
        "2024-03-10T14:05.5",
        "2024-03-10T14:05:09,5",
        "2024-03-10  14:05",
        "2024-03-10t14:05",
        "2024-03-10Z",
        "2024-03-10T14:05:09ZZ",
        "2024-03-10T14:05:09 Z",
        "2024-03-10T14:05:09+",
        "2024-03-10T14:05:09+1",
        "2024-03-10T14:05:09+01:",
        "2024-03-10T14:05:09+01:0",
        "2024-03-10T14:05:09+013",
        "2024-03-10T14:05:09+24:00",
        "2024-03-10T14:05:09+01:60",
        "2024-03-10T14:05:09+01:00:00",
        "2024-03-10T14:05:09 ",
        " 2024-03-10",
        "2024-03-10T14:05:09\xD9\xA0",  // Arabic-Indic zero
        "0001-01-01T00:30:00+01:00",    // before the year 1 in UTC
        "9999-12-31T23:30:00-01:00",    // after the year 9999 in UTC
    };
    for (const char* text : rejected) EXPECT_FALSE(ParseIso8601(text).has_value()) << text;
    // Embedded NUL.
    EXPECT_FALSE(ParseIso8601(std::string_view("2024-03-10\0", 11)).has_value());
}

TEST(FormatIso8601, WritesSevenDecimalsAndRoundTrips) {
    EXPECT_EQ(FormatIso8601(DateTime::Min()), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(FormatIso8601(DateTime::Max()), "9999-12-31T23:59:59.9999999Z");
    // 120 ticks are 0.0000120 seconds; the zeros on both sides must stay, as the fraction has
    // seven digits even when it is zero.
    EXPECT_EQ(FormatIso8601(DateTime::FromTicks(kDay + 14 * kHour + 5 * kMinute + 9 * kSecond + 120)),
              "2024-03-10T14:05:09.0000120Z");
    // The first tick of the range, the first after a midnight, the last of a day and the last of
    // the range. The first zero is spelled as std::int64_t because the elements of the list must
    // share one type.
    for (std::int64_t ticks :
         {std::int64_t{0}, kDay + 1, kDay + 86'399 * kSecond + 9'999'999, DateTime::kMaxTicks}) {
        const std::optional<ParsedDateTime> parsed = ParseIso8601(FormatIso8601(DateTime::FromTicks(ticks)));
        ASSERT_TRUE(parsed.has_value()) << ticks;
        EXPECT_EQ(parsed->utc.Ticks(), ticks);
        EXPECT_TRUE(parsed->hadOffset);
    }
}

}  // namespace
}  // namespace Velmo::Engine
