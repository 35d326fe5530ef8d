/*
 * Holds the arithmetic of torment tiers: which tier a level opens, what a tier requires and
 * multiplies, how integers are scaled under a cap, and how tiers and multipliers are written as
 * text. The calls are static and keep no state between them, so each test is a table of inputs and
 * results. Tiers outside 1..100 are clamped before use, which is why the tables run past both
 * ends.
 */
#include "game/definitions/rift_torment_config.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace Velmo::Rifts {
namespace {

using T = RiftTormentConfig;

TEST(RiftTormentConfig, TiersOpenAtTenTimesTheirNumber) {
    // The tier is the level divided by ten, rounded down and held to 1..100: 29 gives 2, and 5000
    // gives 100.
    const struct {
        std::int32_t level, maxTier;
    } unlocks[] = {{-5, 1}, {1, 1}, {19, 1}, {20, 2}, {29, 2}, {999, 99}, {1000, 100}, {5000, 100}};
    for (const auto& c : unlocks) EXPECT_EQ(T::MaxUnlockedTier(c.level), c.maxTier) << "level " << c.level;

    // Tier 1 is the exception to tier times ten: it asks for level 1, not 10. Tier 250 is read as
    // 100 and so asks for 1000.
    const struct {
        std::int32_t tier, level;
    } needs[] = {{-3, 1}, {1, 1}, {2, 20}, {37, 370}, {100, 1000}, {250, 1000}};
    for (const auto& c : needs) {
        EXPECT_EQ(T::RequiredPlayerLevel(c.tier), c.level) << "tier " << c.tier;
        // Whatever a level requires, that level opens it.
        EXPECT_GE(T::MaxUnlockedTier(c.level), T::ClampTier(c.tier)) << "tier " << c.tier;
    }
    EXPECT_EQ(T::ClampTier(0), 1);
    EXPECT_EQ(T::ClampTier(101), 100);
}

TEST(RiftTormentConfig, MultipliersDoubleFromTierTwoWithRewardsAStepAhead) {
    // From tier 2 on, difficulty is 2^(tier-1) and reward 2^tier, so tier 3 gives 4 and 8. Powers
    // of two are exact in a double, so plain equality is enough.
    const struct {
        std::int32_t tier;
        double difficulty, reward;
    } cases[] = {
        {-1, 1.0, 1.0},
        {1, 1.0, 1.0},
        {2, 2.0, 4.0},
        {3, 4.0, 8.0},
        {100, std::ldexp(1.0, 99), std::ldexp(1.0, 100)},
        {150, std::ldexp(1.0, 99), std::ldexp(1.0, 100)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T::DifficultyMultiplier(c.tier), c.difficulty) << "tier " << c.tier;
        EXPECT_EQ(T::RewardMultiplier(c.tier), c.reward) << "tier " << c.tier;
    }
}

TEST(RiftTormentConfig, ScaleToSafeIntRoundsHalvesAwayAndHoldsToOneAndTheCap) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
    // A value or multiplier that is not positive, or NaN, gives 0. Any other product gives at
    // least 1, so 1 x 0.2 becomes 1, and at most the cap, so 30000 x 4 becomes 100000. The cap has
    // to apply before the conversion to an integer, because converting a double beyond the 32-bit
    // range is undefined.
    const struct {
        std::int32_t value;
        double multiplier;
        std::int32_t cap, expected;
    } cases[] = {
        {0, 4.0, T::MaxBaseReward, 0},
        {-5, 4.0, T::MaxBaseReward, 0},
        {10, 0.0, T::MaxBaseReward, 0},
        {10, -2.0, T::MaxBaseReward, 0},
        {10, kNaN, T::MaxBaseReward, 0},
        {30000, 4.0, T::MaxBaseReward, 100000},
        {250000, 1.0, T::MaxBaseReward, 100000},
        {1, 0.2, T::MaxBaseReward, 1},
        {5, 0.5, kIntMax, 3},    // 2.5 goes away from zero
        {7, 4.6, kIntMax, 32},   // 32.2
        {12, 4.6, kIntMax, 55},  // 55.2
        {100, std::ldexp(1.0, 99), T::MaxEnemyStat, T::MaxEnemyStat},
        {100, kInf, kIntMax, kIntMax},
        {kIntMax, 10.0, kIntMax, kIntMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T::ScaleToSafeInt(c.value, c.multiplier, c.cap), c.expected)
            << c.value << " x " << c.multiplier << " capped at " << c.cap;
    }
}

TEST(RiftTormentConfig, RomanNumeralsOfTheClampedTier) {
    const struct {
        std::int32_t number;
        const char* roman;
    } cases[] = {{-7, "I"},  {0, "I"},     {1, "I"},         {4, "IV"},    {9, "IX"},  {14, "XIV"},
                 {40, "XL"}, {49, "XLIX"}, {88, "LXXXVIII"}, {99, "XCIX"}, {100, "C"}, {500, "C"}};
    for (const auto& c : cases) EXPECT_EQ(T::Roman(c.number), c.roman) << c.number;
}

TEST(RiftTormentConfig, PowerOfTwoTextGroupsDigitsAsTheLocaleDoes) {
    const auto english = Engine::NumberCulture::ForLocale("en_US.UTF-8");
    const auto brazilian = Engine::NumberCulture::ForLocale("pt_BR.UTF-8");
    // Powers up to 2^30 are written out with grouped digits. From 2^31, the first beyond a signed
    // 32-bit integer, the power form is used and the locale no longer matters. Negative exponents
    // read as 0.
    const struct {
        std::int32_t exponent;
        const char *english, *brazilian;
    } cases[] = {
        {-2, "x1", "x1"},       {0, "x1", "x1"},          {1, "x2", "x2"},
        {9, "x512", "x512"},    {10, "x1,024", "x1.024"}, {30, "x1,073,741,824", "x1.073.741.824"},
        {31, "x2^31", "x2^31"}, {99, "x2^99", "x2^99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T::DisplayPowerOfTwo(c.exponent, english), c.english) << c.exponent;
        EXPECT_EQ(T::DisplayPowerOfTwo(c.exponent, brazilian), c.brazilian) << c.exponent;
    }
}

}  // namespace
}  // namespace Velmo::Rifts
