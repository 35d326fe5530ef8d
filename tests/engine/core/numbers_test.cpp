/*
 * Pins down the edge behaviour of the numeric helpers: integer arithmetic that stops at the type's
 * bounds, float-to-integer casts that give a defined result for any input tested, and rounding
 * with ties to even. The integer conversions share one rule: NaN becomes 0 and values too large
 * are held at the limit.
 */
#include "engine/core/numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(SaturatingArithmetic, HoldsAtTheBounds) {
    EXPECT_EQ(SaturatingAdd(kMax32, 1), kMax32);
    EXPECT_EQ(SaturatingAdd(kMin32, -1), kMin32);
    // The true sum, 4'000'000'000, would wrap to -294'967'296 in 32 bits.
    EXPECT_EQ(SaturatingAdd(2'000'000'000, 2'000'000'000), kMax32);
    EXPECT_EQ(SaturatingAdd(5, -7), -2);
    // The explicit type gives both operands one type, since the literal 10 is an int.
    EXPECT_EQ(SaturatingAdd<std::int64_t>(kMax64, 10), kMax64);
    EXPECT_EQ(SaturatingMultiply(100'000, 100'000), kMax32);
    EXPECT_EQ(SaturatingMultiply(-100'000, 100'000), kMin32);
    EXPECT_EQ(SaturatingMultiply(-7, 6), -42);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. Plain truncation to 32 bits would give 705'032'704 here.
    EXPECT_EQ((SaturatingNarrow<std::int32_t, std::int64_t>(5'000'000'000)), kMax32);
    EXPECT_EQ((SaturatingNarrow<std::int32_t, std::int64_t>(-5'000'000'000)), kMin32);
    EXPECT_EQ((SaturatingNarrow<std::int32_t, std::int64_t>(-5)), -5);
}

TEST(SaturatingCast, NanAndOutOfRangeValuesAreSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A plain static_cast of NaN or of an out-of-range value to an integer is undefined behaviour,
    // so the range has to be tested before the cast.
    EXPECT_EQ(SaturatingCast<std::int32_t>(nan), 0);
    EXPECT_EQ(SaturatingCast<std::int32_t>(inf), kMax32);
    EXPECT_EQ(SaturatingCast<std::int32_t>(-inf), kMin32);
    EXPECT_EQ(SaturatingCast<std::int32_t>(1e10f), kMax32);
    // 2147483647 is not a float; the nearest float above it is 2^31 and must not wrap.
    EXPECT_EQ(SaturatingCast<std::int32_t>(2147483647.0f), kMax32);
    // 2147483520 is 2^31 - 128, the largest float below 2^31, so it must come through unchanged.
    EXPECT_EQ(SaturatingCast<std::int32_t>(2147483520.0f), 2147483520);
    EXPECT_EQ(SaturatingCast<std::int32_t>(-2.9), -2);
    EXPECT_EQ(SaturatingCast<std::int64_t>(1e30), kMax64);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double input;
        double expected;
    };
    // 2.4999 and 2.5001 show that only exact halves look at evenness. The -0 is an integer literal
    // and so plain 0, and as 0.0 equals -0.0 the sign of a zero result is not checked.
    const Case cases[] = {{2.5, 2},    {3.5, 4},    {-2.5, -2}, {-3.5, -4}, {0.5, 0},      {1.5, 2},
                          {2.4999, 2}, {2.5001, 3}, {-0.4, -0}, {7, 7},     {1e300, 1e300}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.input), c.expected) << c.input;
        EXPECT_EQ(RoundHalfEven(static_cast<float>(c.input)), static_cast<float>(c.expected)) << c.input;
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(1e12f), kMax32);
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
}

TEST(CeilAndFloor, Saturate) {
    EXPECT_EQ(CeilToInt(2.1f), 3);
    EXPECT_EQ(CeilToInt(-2.1f), -2);
    EXPECT_EQ(FloorToInt(-2.1), -3);
    EXPECT_EQ(CeilToInt(1e20), kMax32);
    // Comparisons with NaN are false, so a clamp made only of "below 0" and "above 1" tests would
    // hand NaN back.
    EXPECT_EQ(Clamp01(std::nanf("")), 0.0f);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
}

}  // namespace
}  // namespace Velmo::Engine
