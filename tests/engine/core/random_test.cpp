/*
 * Tests the random number sources: the raw Xoshiro256 generator, the replaceable global
 * RandomSource and the separate StandardRandom. Statistical checks run on a fixed seed, so they
 * give the same result on each run. Integer ranges leave out their upper bound, while float ranges
 * may reach it. The global source is shared state, so tests that draw from it reseed it or put the
 * original back.
 */
#include "engine/core/random.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scripted_random.h"
#include "engine/core/standard_random.h"
#include "engine/core/xoshiro.h"

namespace Velmo::Engine {
namespace {

TEST(Xoshiro256, SeedsThroughSplitMix) {
    // With seed 0 the state is the first four splitmix64 outputs, published with the algorithm.
    Xoshiro256 generator(0);
    const std::uint64_t s1 = 0x6E789E6AA1B965F4ULL;
    // The output is built from the second state word: multiply by 5, rotate left by 7 bits (the
    // shifts 7 and 57 add up to 64), multiply by 9. Unsigned overflow wraps, as the algorithm
    // expects.
    const std::uint64_t expected = ((s1 * 5) << 7 | (s1 * 5) >> 57) * 9;
    EXPECT_EQ(generator.Next(), expected);

    Xoshiro256 a(42);
    Xoshiro256 b(42);
    Xoshiro256 c(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        // The comparison adds 0 or 1, so a total of 100 means that the neighbouring seeds 42 and
        // 43 differed at every step.
        differences += x != c.Next();
    }
    EXPECT_EQ(differences, 100);
}

// Reseeds before each test so that its draws do not depend on test order, and again afterwards so
// that no test leaves the global sequence at an arbitrary point.
class GlobalRandomTest : public testing::Test {
protected:
    void SetUp() override { SeedGlobalRandom(20240310); }
    void TearDown() override { SeedGlobalRandom(20240310); }
};

TEST_F(GlobalRandomTest, IntRangesStayInBoundsAndCoverEveryValue) {
    RandomSource& random = GlobalRandom();
    std::array<int, 6> counts{};
    for (int i = 0; i < 60'000; ++i) {
        const int roll = random.Range(1, 7);
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 6);
        ++counts[static_cast<std::size_t>(roll - 1)];
    }
    // Fixed seed, so no flakiness: a fair die lands within a few percent of 10'000 per face.
    for (int count : counts) EXPECT_NEAR(count, 10'000, 400);

    // Seven slots for the values -3 to 3; adding 3 turns a value into its index.
    std::array<bool, 7> seen{};
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen[static_cast<std::size_t>(value + 3)] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);

    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(0, 1), 0);
    // The widest span does not overflow.
    bool negative = false;
    // The span from INT_MIN to INT_MAX is 2^32 - 1, too large for an int, so it must be computed
    // in a wider or unsigned type. Seeing both signs shows that the draws are not stuck in one
    // half.
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(GlobalRandomTest, FloatRangesStayInBounds) {
    RandomSource& random = GlobalRandom();
    double sum = 0;
    bool low = false;
    bool high = false;
    for (int i = 0; i < 20'000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        low |= value < 0.01f;
        high |= value > 0.99f;
        const float ranged = random.Range(0.8f, 1.2f);
        ASSERT_GE(ranged, 0.8f);
        ASSERT_LE(ranged, 1.2f);
        // Unlike integer ranges, a reversed float range still yields values between the two
        // bounds.
        const float reversed = random.Range(3.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 3.0f);
        // The difference of these bounds overflows a float to infinity, so computing min + (max -
        // min) * t in float would leave the range.
        const float huge = random.Range(-FLT_MAX, FLT_MAX);
        ASSERT_GE(huge, -FLT_MAX);
        ASSERT_LE(huge, FLT_MAX);
    }
    // The mean of 20'000 uniform draws has a standard error of about 0.002, so 0.01 leaves ample
    // room.
    EXPECT_NEAR(sum / 20'000, 0.5, 0.01);
    EXPECT_TRUE(low && high);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST_F(GlobalRandomTest, SeedingRepeatsTheSequence) {
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(GlobalRandom().Range(0, 1000));
    SeedGlobalRandom(20240310);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(GlobalRandom().Range(0, 1000), first[static_cast<std::size_t>(i)]);
}

TEST_F(GlobalRandomTest, OwnGeneratorsLeaveTheGlobalDiceAlone) {
    const int expected = GlobalRandom().Range(0, 1'000'000);
    // Rewinds the global sequence so that the next global draw should repeat the expected value.
    // If the draws from jitter touched the global source, it would not.
    SeedGlobalRandom(20240310);
    StandardRandom jitter;
    for (int i = 0; i < 100; ++i) jitter.NextDouble();
    EXPECT_EQ(GlobalRandom().Range(0, 1'000'000), expected);
}

TEST(ScopedRandom, ReplacesAndRestoresTheGlobalSource) {
    RandomSource& original = GlobalRandom();
    // Each script holds the one value that its scope draws. The sources are declared outside the
    // scopes so that they outlive their use as the global source.
    ScriptedRandom outer({1});
    ScriptedRandom inner({2});
    {
        ScopedRandom useOuter(outer);
        {
            ScopedRandom useInner(inner);
            EXPECT_EQ(GlobalRandom().Range(0, 10), 2);
        }
        // Leaving the inner scope must bring back the outer source and not the default one.
        EXPECT_EQ(GlobalRandom().Range(0, 10), 1);
    }
    EXPECT_EQ(&GlobalRandom(), &original);
    SetGlobalRandom(&inner);
    EXPECT_EQ(&GlobalRandom(), &inner);
    // Null selects the built-in source again, so the global source is never absent.
    SetGlobalRandom(nullptr);
    EXPECT_EQ(&GlobalRandom(), &original);
}

TEST(StandardRandom, StaysInBoundsAndRepeatsWithASeed) {
    StandardRandom random(7);
    std::array<bool, 5> seen{};
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(5);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        seen[static_cast<std::size_t>(value)] = true;
        const int shifted = random.Next(-10, -5);
        ASSERT_GE(shifted, -10);
        ASSERT_LT(shifted, -5);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        // One is excluded here, whereas Value() on the global source is allowed to return it.
        ASSERT_LT(unit, 1.0);
    }
    for (bool s : seen) EXPECT_TRUE(s);
    // Bounds that leave no room do not fail: a limit of zero or less gives 0, and a reversed pair
    // gives its first argument.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-4), 0);
    EXPECT_EQ(random.Next(9, 3), 9);

    StandardRandom a(99);
    StandardRandom b(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(1'000'000), b.Next(1'000'000));
}

}  // namespace
}  // namespace Velmo::Engine
