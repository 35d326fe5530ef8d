/*
 * Pins the battle pass arithmetic and its field readers to fixed numbers. The curve tests build a
 * curve from a base cost and check three linked lookups: the cost of one level, the running total
 * up to a level, and the way back from an experience total to a level and a remainder. The
 * definition tests then check that a pass normalises its stored fields when they are read, reaches
 * a curve shared by base, and loads from JSON.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/definitions/battle_pass_definition.h"

namespace Velmo::RPG {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(BattlePassCurve, LevelCostsGrowTenPercentRoundedUpInExactDecimals) {
    const BattlePassCurve curve(1000);
    // Rounding up applies to the exact power, not to the previous rounded cost. Level 6 is 1000 x
    // 1.1^5 = 1610.51, so 1611; growing the rounded 1465 of level 5 would give 1611.5 and end at
    // 1612.
    const std::vector<std::int32_t> firstTen = {1000, 1100, 1210, 1331, 1465, 1611, 1772, 1949, 2144, 2358};
    for (std::int32_t level = 1; level <= 10; ++level) {
        EXPECT_EQ(curve.XpRequiredForLevel(level), firstTen[static_cast<std::size_t>(level - 1)]) << level;
    }
    // Level 153 is the last one of this base that costs less than the 32-bit maximum. From 154 on
    // the cost stays at the maximum instead of overflowing, and levels below 1 cost the same as
    // level 1.
    EXPECT_EQ(curve.XpRequiredForLevel(153), 1957438582);
    EXPECT_EQ(curve.XpRequiredForLevel(154), kMax32);
    EXPECT_EQ(curve.XpRequiredForLevel(kMax32), kMax32);
    EXPECT_EQ(curve.XpRequiredForLevel(0), 1000);
    EXPECT_EQ(curve.XpRequiredForLevel(-7), 1000);

    const BattlePassCurve tiny(1);
    // From base 1 the exact costs 1.1, 1.21, 1.331, 1.4641 and 1.61051 all round up to 2.
    const std::vector<std::int32_t> tinyCosts = {1, 2, 2, 2, 2, 2};
    for (std::int32_t level = 1; level <= 6; ++level) {
        EXPECT_EQ(tiny.XpRequiredForLevel(level), tinyCosts[static_cast<std::size_t>(level - 1)]) << level;
    }
    EXPECT_EQ(tiny.XpRequiredForLevel(226), 2057567828);
    EXPECT_EQ(tiny.XpRequiredForLevel(227), kMax32);

    const BattlePassCurve top(kMax32);
    EXPECT_EQ(top.XpRequiredForLevel(1), kMax32);
    // The factor is widened to 64 bits before multiplying, since three times the 32-bit maximum
    // does not fit in 32 bits.
    EXPECT_EQ(top.TotalXpRequiredForLevel(3), 3 * std::int64_t{kMax32});
    EXPECT_EQ(BattlePassCurve(-40).BaseXp(), 1);
}

TEST(BattlePassCurve, TotalsAddTheCostsAndThenTheMaximumPerLevel) {
    const BattlePassCurve curve(1000);
    // A total includes the cost of the level itself: level 3 is 1000 + 1100 + 1210 = 3310. Past
    // level 153 each level adds the 32-bit maximum, so level 154 is 21531814465 + 2147483647 =
    // 23679298112.
    const struct {
        std::int32_t level;
        std::int64_t total;
    } cases[] = {
        {-3, 0},
        {0, 0},
        {1, 1000},
        {2, 2100},
        {3, 3310},
        {4, 4641},
        {5, 6106},
        {10, 15940},
        {153, 21531814465},
        {154, 23679298112},
        {200, 122463545874},
        {1000, 1840450463474},
        {kMax32, 4611685707099237083},
    };
    for (const auto& c : cases) EXPECT_EQ(curve.TotalXpRequiredForLevel(c.level), c.total) << c.level;
}

TEST(BattlePassCurve, UnlockedLevelAndProgressAtExperienceTotals) {
    const BattlePassCurve curve(1000);
    // The remainder is the experience left after paying for the unlocked level: 2099 - 1000 =
    // 1099, one short of the 1100 that level 2 costs. At the highest level there is no next level
    // to spill into, so the remainder is capped at the 32-bit maximum.
    const struct {
        std::int64_t xp;
        std::int32_t level;
        std::int32_t into;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::min(), 0, 0},
        {-1, 0, 0},
        {0, 0, 0},
        {999, 0, 999},
        {1000, 1, 0},
        {2099, 1, 1099},
        {2100, 2, 0},
        {15940, 10, 0},
        {21531814465, 153, 0},
        {21531814464, 152, 1957438581},
        {1'000'000'000'000, 608, 1363126150},
        {1'000'000'000'000'000, 465804, 560476338},
        {1'000'000'000'000'000'000, 465661430, 1069548316},
        {4611685707099237082, 2147483646, 2147483646},
        {4611685707099237083, kMax32, 0},
        {kMax64, kMax32, kMax32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(curve.UnlockedLevel(c.xp), c.level) << c.xp;
        EXPECT_EQ(curve.XpIntoCurrentLevel(c.xp), c.into) << c.xp;
    }
}

TEST(BattlePassDefinition, GettersAndTiers) {
    BattlePassDefinition pass;
    EXPECT_EQ(pass.SeasonId(), "season_001");
    EXPECT_EQ(pass.DisplayName(), "TEMPORADA I");
    EXPECT_EQ(pass.MaxConfiguredLevel(), 0);
    EXPECT_EQ(pass.GetTier(1), nullptr);

    // The fields keep what is stored and the getters repair it on reading. A blank display name
    // falls back to a different text than the one a new definition starts with.
    pass.seasonId = "  Season_007 ";
    pass.displayName = " ";
    pass.xpPerLevel = 0;
    BattlePassTier first;
    first.level = -2;  // reads as 1
    BattlePassTier tenth;
    tenth.level = 10;
    BattlePassTier otherTenth = tenth;
    pass.tiers = {tenth, first, otherTenth};
    EXPECT_EQ(pass.SeasonId(), "season_007");
    EXPECT_EQ(pass.DisplayName(), "PASSE DE BATALHA");
    EXPECT_EQ(pass.XpPerLevel(), 1);
    EXPECT_EQ(pass.MaxConfiguredLevel(), 10);
    // Tiers are found by address inside the vector, in stored order, so the first of the two level
    // 10 tiers wins.
    EXPECT_EQ(pass.GetTier(10), &pass.tiers[0]);
    EXPECT_EQ(pass.GetTier(1), &pass.tiers[1]);
    // The stored level -2 reads as 1, but the requested level is not raised the same way: asking
    // for 0 finds nothing.
    EXPECT_EQ(pass.GetTier(0), nullptr);
    EXPECT_EQ(pass.GetTier(5), nullptr);

    pass.seasonId = "\t";
    EXPECT_EQ(pass.SeasonId(), "season_001");
}

TEST(BattlePassDefinition, LevelLookupsReuseOneCurvePerBase) {
    BattlePassDefinition pass;
    pass.xpPerLevel = 1234;
    const BattlePassCurve* curve = &pass.Curve();
    // Read after the first Curve() call, so the build for base 1234 is already counted and a later
    // increase would mean a needless rebuild.
    const std::int64_t builtBefore = BattlePassCurve::BuiltCount();
    for (std::int64_t xp = 0; xp < 200'000; xp += 7) {
        // The total of an unlocked level must unlock that same level again, which ties the two
        // directions of the curve together.
        ASSERT_EQ(pass.GetUnlockedLevel(pass.GetTotalXpRequiredForLevel(pass.GetUnlockedLevel(xp))),
                  pass.GetUnlockedLevel(xp));
        ASSERT_GE(pass.GetXpIntoCurrentLevel(xp), 0);
    }
    EXPECT_EQ(&pass.Curve(), curve);
    EXPECT_EQ(BattlePassCurve::BuiltCount(), builtBefore);

    // Copies and other definitions of the same base share the curve; static lookups by base find it too.
    const BattlePassDefinition copy = pass;
    BattlePassDefinition sibling;
    sibling.xpPerLevel = 1234;
    EXPECT_EQ(&copy.Curve(), curve);
    EXPECT_EQ(&sibling.Curve(), curve);
    EXPECT_EQ(BattlePassCurve::ForBase(1234).get(), curve);
    EXPECT_EQ(BattlePassCurve::BuiltCount(), builtBefore);

    // A changed base takes the curve of the new base.
    pass.xpPerLevel = 1000;
    EXPECT_EQ(pass.Curve().BaseXp(), 1000);
    EXPECT_EQ(pass.GetXpRequiredForLevel(3), 1210);
    EXPECT_EQ(BattlePassCurve::ForBase(0)->BaseXp(), 1);
}

TEST(BattlePassDefinition, ReadsFromAContentFile) {
    // Unknown keys are rejected here, so a renamed field would make the read fail instead of
    // silently keeping its default.
    Engine::Result<BattlePassDefinition> pass = Engine::FromJson<BattlePassDefinition>(
        R"({"seasonId": "S2", "xpPerLevel": 500,
            "tiers": [{"level": 2, "basicRewards": {"rewards": [{"rewardType": "Gold", "amount": 100}]}}],
            "repeatingAdvancedRewards": {"rewards": [{"rewardType": "SoulEssence", "amount": 3}]},
            "generatorBasicPool": [{"weight": 4}]})",
        Engine::ReadOptions{.rejectUnknownKeys = true});
    ASSERT_TRUE(pass.Ok()) << pass.Error();
    EXPECT_EQ(pass->SeasonId(), "s2");
    EXPECT_EQ(pass->GetXpRequiredForLevel(2), 550);
    ASSERT_NE(pass->GetTier(2), nullptr);
    EXPECT_TRUE(pass->GetTier(2)->BasicRewards().IsConfigured());
    EXPECT_FALSE(pass->GetTier(2)->AdvancedRewards().IsConfigured());
    EXPECT_TRUE(pass->RepeatingAdvancedRewards().IsConfigured());
    EXPECT_EQ(pass->generatorBasicPool.at(0).weight, 4);
    // The pool entry gives only a weight, so its reward keeps the default type.
    EXPECT_EQ(pass->generatorBasicPool.at(0).reward.RewardType(), MetaRewardType::Item);
}

}  // namespace
}  // namespace Velmo::RPG
