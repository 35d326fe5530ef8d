/*
 * Checks how FormatNumber turns doubles and integers into text under a small set of format
 * strings, and how NumberCulture picks the separators from a locale name. The larger tests are
 * tables run through one loop, which streams the failing row into the message. Doubles and
 * integers have separate tables because integers must keep digits that a double would lose. Calls
 * that pass no culture expect "." for decimals and "," for groups.
 */
#include "engine/core/number_format.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "support/log_expectations.h"

namespace Velmo::Engine {
namespace {

const NumberCulture kBrazil = NumberCulture::ForLocale("pt_BR.UTF-8");
const NumberCulture kFrance = NumberCulture::ForLocale("fr_FR.UTF-8");

// Ties move away from zero, but a tie is judged on the binary value the double really holds, not
// on the decimal text in the source. That is why 0.125, which is exact, goes up to 0.13 while
// 1.005 does not reach 1.01.
TEST(FormatNumber, RoundsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Rounding comes before trimming and grouping: 9.9951 under "0.##" carries to 10.00 and then
    // loses its zeros to give "10". "#" drops a trailing zero and "0" keeps it, so 1.0 gives "1"
    // or "1.0". In "00" the sign is not counted as a digit, hence "-07".
    const Case cases[] = {
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {2.4999999999999996, "0", "2"},
        {0.125, "0.##", "0.13"},
        {-0.125, "0.##", "-0.13"},
        {1.005, "0.##", "1"},     // really 1.00499999999999989...
        {2.675, "0.##", "2.67"},  // really 2.67499999999999982...
        {0.25, "0.#", "0.3"},
        {0.35, "0.#", "0.3"},  // really 0.34999999999999997...
        {0.45, "0.0", "0.5"},  // really 0.45000000000000001...
        {9.995, "0.##", "9.99"},
        {9.9951, "0.##", "10"},
        {99.96, "0.#", "100"},
        {1.5, "00", "02"},
        {7, "00", "07"},
        {-7, "00", "-07"},
        {123, "00", "123"},
        {1.10, "0.##", "1.1"},
        {1.0, "0.##", "1"},
        {1.0, "0.0", "1.0"},
        {-3.04, "0.0", "-3.0"},
        {1234567.5, "N0", "1,234,568"},
        {-999.5, "N0", "-1,000"},
        {999.4, "N0", "999"},
        {0, "N0", "0"},
        {1e21, "0", "1000000000000000000000"},
        {123456789012.345678, "0.##", "123456789012.35"},
        {5e-324, "0.##", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " as " << c.format;
    }
}

// The sign has to be decided after rounding: -0.004 becomes zero in each of these formats, so a
// sign taken from the input would print "-0".
TEST(FormatNumber, ZeroHasNoSign) {
    for (const char* format : {"0", "00", "0.#", "0.##", "0.0", "N0"}) {
        const std::string zero = FormatNumber(0.0, format);
        EXPECT_EQ(FormatNumber(-0.0, format), zero) << format;
        EXPECT_EQ(FormatNumber(-0.004, format), zero) << format;
        EXPECT_EQ(zero.find('-'), std::string::npos) << format;
    }
    EXPECT_EQ(FormatNumber(-0.004, "0.0"), "0.0");
    EXPECT_EQ(FormatNumber(-0.005, "0.##"), "-0.01");  // 0.005000000000000000104...
}

// U+202F takes three bytes in UTF-8, so a group separator must be handled as a string and not as a
// single char. The last case shows that the integer path uses the culture too.
TEST(FormatNumber, UsesTheCultureSeparators) {
    EXPECT_EQ(FormatNumber(1234.5, "0.##", kBrazil), "1234,5");
    EXPECT_EQ(FormatNumber(1234567.0, "N0", kBrazil), "1.234.567");
    EXPECT_EQ(FormatNumber(-1234567.0, "N0", kFrance), "-1\u202F234\u202F567");
    EXPECT_EQ(FormatNumber(0.75, "0.0", kFrance), "0,8");
    EXPECT_EQ(FormatNumber(std::int64_t{12}, "0.0", kBrazil), "12,0");
}

TEST(FormatNumber, NonFiniteValuesDoNotBreak) {
    EXPECT_EQ(FormatNumber(std::nan(""), "0.##"), "0");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "N0"), "\u221E");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0"), "-\u221E");
    const std::string largest = FormatNumber(std::numeric_limits<double>::max(), "N0");
    EXPECT_EQ(largest.substr(0, 7), "179,769");
    // The largest double has 309 digits, which form 103 groups of three with 102 commas between
    // them.
    EXPECT_EQ(largest.size(), 309u + 102u);
}

TEST(FormatNumber, IntegersAreExact) {
    struct Case {
        std::int64_t value;
        const char* format;
        const char* expected;
    };
    // The magnitude of the int64 minimum is 2^63, one more than the type can hold, so negating the
    // value before printing it would overflow. 9007199254740993 is 2^53 + 1, which a detour
    // through double would change.
    const Case cases[] = {
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {-1000, "N0", "-1,000"},
        {std::numeric_limits<std::int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<std::int64_t>::min(), "0", "-9223372036854775808"},
        {9007199254740993, "0.##", "9007199254740993"},  // not a double
        {5, "00", "05"},
        {-5, "00", "-05"},
        {5, "0.0", "5.0"},
        {5, "0.#", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " as " << c.format;
    }
    // Narrower integers take the exact path too.
    EXPECT_EQ(FormatNumber(2'000'000'000, "N0"), "2,000,000,000");
    // This value is above the signed 32-bit maximum, so it must be widened as unsigned or it would
    // turn negative.
    EXPECT_EQ(FormatNumber(4'000'000'000u, "N0"), "4,000,000,000");
    // On platforms where std::int64_t is long, long long is a different type, and the call must
    // still resolve to the integer path.
    EXPECT_EQ(FormatNumber(static_cast<long long>(-12), "00"), "-12");
}

// The fallback gives the same text as "0.##". Three different format strings share a single
// warning, so the limit is not counted per string.
TEST(FormatNumber, UnknownFormatsFallBackAndWarnOnce) {
    Testing::ExpectLog warning(LogLevel::Warning, "Unsupported number format");
    EXPECT_EQ(FormatNumber(3.14159, "F3"), "3.14");
    EXPECT_EQ(FormatNumber(3.0, "#,##0.000"), "3");
    EXPECT_EQ(FormatNumber(std::int64_t{42}, ""), "42");
    EXPECT_EQ(warning.Count(), 1);
}

TEST(NumberCulture, ComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* decimal;
        const char* group;
    };
    // The language part alone decides, whatever territory, encoding or modifier follows it:
    // "es_ES@euro" is read as "es". It must match as a whole, so "ptx_BR" does not pass for "pt"
    // and gets the default separators.
    const Case cases[] = {
        {"pt_BR.UTF-8", ",", "."}, {"pt_PT", ",", "."},
        {"de_DE.UTF-8", ",", "."}, {"es_ES@euro", ",", "."},
        {"it_IT", ",", "."},       {"nl_NL.UTF-8", ",", "."},
        {"id_ID", ",", "."},       {"fr_CA.UTF-8", ",", "\u202F"},
        {"en_US.UTF-8", ".", ","}, {"ja_JP.UTF-8", ".", ","},
        {"zh_CN", ".", ","},       {"ko", ".", ","},
        {"C", ".", ","},           {"POSIX", ".", ","},
        {"C.UTF-8", ".", ","},     {"", ".", ","},
        {"ptx_BR", ".", ","},
    };
    for (const Case& c : cases) {
        const NumberCulture culture = NumberCulture::ForLocale(c.locale);
        EXPECT_EQ(culture.decimalSeparator, c.decimal) << c.locale;
        EXPECT_EQ(culture.groupSeparator, c.group) << c.locale;
    }
    EXPECT_EQ(NumberCulture::Invariant(), NumberCulture::ForLocale("C"));
}

}  // namespace
}  // namespace Velmo::Engine
