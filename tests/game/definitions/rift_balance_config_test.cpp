/*
 * Checks the formulas that turn a power level into enemy strength, floor size, boss floors,
 * barrier layers and rewards, and a run level into required experience. The default configuration
 * is compared with worked numbers, then fields are set to zero, negative or huge values to show
 * the limits each getter applies. The getters correct bad values silently, so a separate check
 * reports them to whoever edits the configuration.
 */
#include "game/definitions/rift_balance_config.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace Velmo::RPG {
namespace {

// Growth is linear from power level 1: base x (1 + (P - 1) x growth) x multiplier. At 25 health is
// 100 x (1 + 24 x 0.18) x 10 = 5320. Rounding happens once, at the end, with halves going to the
// even number: 16.5 gives 16, but 1.5 in the last row gives 2.
TEST(RiftBalanceConfig, DefaultsGiveTheWorkedEnemyNumbers) {
    const RiftBalanceConfig balance;
    const struct {
        std::int32_t powerLevel;
        float multiplier;
        std::int32_t health, damageMin, damageMax, xp, gold;
    } cases[] = {
        {1, 1.0f, 100, 7, 12, 100, 15},
        // 118, 7.84, 13.44, 112 and 16.5, which goes to the even 16.
        {2, 1.0f, 118, 8, 13, 112, 16},
        // A boss's damage multiplier: 10 x 7 x 3.88 and 10 x 12 x 3.88.
        {25, 10.0f, 5320, 272, 466, 3880, 510},
        // P below 1 counts as 1; a multiplier below 0.1 as 0.1.
        {-4, 1.0f, 100, 7, 12, 100, 15},
        {1, 0.0f, 10, 1, 1, 10, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(balance.GetEnemyHealth(c.powerLevel, c.multiplier), c.health) << "P " << c.powerLevel;
        EXPECT_EQ(balance.GetEnemyDamageRange(c.powerLevel, c.multiplier),
                  (EnemyDamageRange{c.damageMin, c.damageMax}))
            << "P " << c.powerLevel;
        EXPECT_EQ(balance.GetEnemyXp(c.powerLevel, c.multiplier), c.xp) << "P " << c.powerLevel;
        EXPECT_EQ(balance.GetEnemyGold(c.powerLevel, c.multiplier), c.gold) << "P " << c.powerLevel;
    }
}

// The floors differ: health and experience stay at 1 or more, so an enemy can be neither dead at
// the start nor worthless, while damage and gold may be 0.
TEST(RiftBalanceConfig, FloorsOfDegenerateValuesKeepTheirFloors) {
    RiftBalanceConfig balance;
    balance.baseEnemyHealth = 0;
    balance.enemyHealthGrowthPerPowerLevel = -1.0f;  // counts as no growth, not as shrinking
    balance.baseEnemyDamageMin = -20;
    balance.baseEnemyDamageMax = -40;
    balance.baseEnemyXp = 0;
    balance.baseEnemyGold = -3;
    EXPECT_EQ(balance.GetEnemyHealth(50, 1.0f), 1);
    EXPECT_EQ(balance.GetEnemyDamageRange(50, 1.0f), (EnemyDamageRange{0, 0}));
    EXPECT_EQ(balance.GetEnemyXp(50, 1.0f), 1);
    EXPECT_EQ(balance.GetEnemyGold(50, 1.0f), 0);

    // With a base of 0 the floor of 1 would hide shrinking. A real base shows that the negative
    // growth is ignored, since 49 steps of -1 would otherwise push the health below zero.
    balance.baseEnemyHealth = 100;
    EXPECT_EQ(balance.GetEnemyHealth(50, 1.0f), 100);
}

// Enemies start at 1 and gain one every 5 levels up to 4: P 11 gives 1 + 10 / 5 = 3. Barriers
// begin at P 10 with one layer and add one every 10 levels: P 75 gives 1 + 65 / 10 = 7, and three
// times that for a boss. Boss floors are the positive multiples of 25, so 0 is not one.
TEST(RiftBalanceConfig, FloorSizesBossFloorsAndBarrierLayersWithTheDefaults) {
    const RiftBalanceConfig balance;
    const struct {
        std::int32_t powerLevel, enemies;
        bool boss;
        std::int32_t layers, bossLayers;
    } cases[] = {
        {-1, 1, false, 0, 0},     {0, 1, false, 0, 0},  {1, 1, false, 0, 0},  {5, 1, false, 0, 0},
        {6, 2, false, 0, 0},      {9, 2, false, 0, 0},  {10, 2, false, 1, 3}, {11, 3, false, 1, 3},
        {15, 3, false, 1, 3},     {16, 4, false, 1, 3}, {19, 4, false, 1, 3}, {20, 4, false, 2, 6},
        {25, 4, true, 2, 6},      {29, 4, false, 2, 6}, {50, 4, true, 5, 15}, {75, 4, true, 7, 21},
        {999, 4, false, 99, 297},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(balance.GetEnemiesPerFloor(c.powerLevel), c.enemies) << "P " << c.powerLevel;
        EXPECT_EQ(balance.IsBossPowerLevel(c.powerLevel), c.boss) << "P " << c.powerLevel;
        EXPECT_EQ(balance.GetBarrierLayers(c.powerLevel, false), c.layers) << "P " << c.powerLevel;
        // The boss flag is the caller's choice and is not derived from the level, so P 10 gives 3
        // layers although it is no boss floor.
        EXPECT_EQ(balance.GetBarrierLayers(c.powerLevel, true), c.bossLayers) << "P " << c.powerLevel;
    }
    // Boss floors have their own enemy count; the regular one still answers 4 at P 25.
    EXPECT_EQ(balance.GetBossEnemiesPerFloor(), 1);
}

TEST(RiftBalanceConfig, ZeroAndNegativeStepsCountAsOne) {
    RiftBalanceConfig balance;
    balance.baseEnemiesPerFloor = -3;
    balance.addEnemyEveryPowerLevels = 0;
    balance.maxEnemiesPerFloor = 0;
    balance.barrierStartPowerLevel = -5;
    balance.barrierLayerEveryPowerLevels = 0;
    balance.bossEveryPowerLevels = 0;
    balance.bossEnemiesPerFloor = 0;
    balance.bossBarrierMultiplier = -2;
    EXPECT_EQ(balance.GetEnemiesPerFloor(1), 1);
    EXPECT_EQ(balance.GetEnemiesPerFloor(40), 1) << "a ceiling of 0 counts as 1";
    EXPECT_TRUE(balance.IsBossPowerLevel(7)) << "every floor is a boss floor";
    EXPECT_FALSE(balance.IsBossPowerLevel(0));
    EXPECT_EQ(balance.GetBarrierLayers(0, false), 0);
    EXPECT_EQ(balance.GetBarrierLayers(1, false), 1);
    // The start of -5 counts as 1, so P 7 has 1 + 6 = 7 layers; counting from -5 would give 13.
    // The boss multiplier of -2 counts as 1.
    EXPECT_EQ(balance.GetBarrierLayers(7, true), 7);
    EXPECT_EQ(balance.GetBossEnemiesPerFloor(), 1);

    balance.baseEnemiesPerFloor = 2;
    balance.addEnemyEveryPowerLevels = 1;
    balance.maxEnemiesPerFloor = std::numeric_limits<std::int32_t>::max();
    // 2 + (2147483647 - 1) is one more than a 32-bit integer holds.
    EXPECT_EQ(balance.GetEnemiesPerFloor(std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max())
        << "saturates instead of wrapping";
    balance.barrierLayerEveryPowerLevels = 1;
    balance.bossBarrierMultiplier = 1000;
    EXPECT_EQ(balance.GetBarrierLayers(std::numeric_limits<std::int32_t>::max(), true),
              std::numeric_limits<std::int32_t>::max());
}

// Run experience is 100 plus 50 for each level after the first, so level 10 needs 100 + 9 x 50 =
// 550, and levels below 1 count as 1.
TEST(RiftBalanceConfig, BossMultipliersBarrierReductionAndRunCurveHoldTheirRanges) {
    RiftBalanceConfig balance;
    EXPECT_EQ(balance.GetBossDamageMultiplier(), 10.0f);
    EXPECT_EQ(balance.GetBarrierDamageReduction(), 0.5f);
    const struct {
        std::int32_t runLevel, required;
    } curve[] = {{-2, 100}, {1, 100}, {2, 150}, {3, 200}, {10, 550}};
    for (const auto& c : curve) EXPECT_EQ(balance.GetRunXpRequired(c.runLevel), c.required) << c.runLevel;

    balance.bossDamageMultiplier = 0.2f;
    balance.bossXpMultiplier = 0.0f;
    balance.bossGoldMultiplier = -1.0f;
    balance.barrierDamageReduction = 1.5f;
    balance.baseRunXpToLevel = -500;
    balance.extraRunXpPerLevel = 0;
    // The boss damage multiplier has a floor of 1, so it cannot weaken a boss's hits, whereas the
    // experience and gold multipliers may go down to 0.1.
    EXPECT_EQ(balance.GetBossDamageMultiplier(), 1.0f);
    EXPECT_EQ(balance.GetBossXpMultiplier(), 0.1f);
    EXPECT_EQ(balance.GetBossGoldMultiplier(), 0.1f);
    // Capped below 1, so a barrier lets at least 5% of the damage through.
    EXPECT_EQ(balance.GetBarrierDamageReduction(), 0.95f);
    EXPECT_EQ(balance.GetRunXpRequired(5), 1);
    balance.barrierDamageReduction = -0.5f;
    EXPECT_EQ(balance.GetBarrierDamageReduction(), 0.0f);

    balance.baseRunXpToLevel = 100;
    balance.extraRunXpPerLevel = std::numeric_limits<std::int32_t>::max();
    // 999 steps of the largest extra go far past 32 bits, and the result stops at the maximum.
    EXPECT_EQ(balance.GetRunXpRequired(1000), std::numeric_limits<std::int32_t>::max());
}

TEST(RiftBalanceConfig, ChecksReportValuesTheRulesWouldQuietlyBend) {
    DefinitionIssues clean;
    CheckRiftBalance(RiftBalanceConfig{}, clean);
    EXPECT_TRUE(clean.Empty());

    RiftBalanceConfig balance;
    balance.baseEnemyHealth = 0;
    balance.baseEnemyDamageMin = 12;
    balance.baseEnemyDamageMax = 7;
    balance.enemyXpGrowthPerPowerLevel = -0.1f;
    balance.addEnemyEveryPowerLevels = 0;
    balance.barrierDamageReduction = 1.0f;
    balance.bossDamageMultiplier = 0.5f;
    balance.finalPowerLevel = -1;
    DefinitionIssues issues;
    CheckRiftBalance(balance, issues);
    std::vector<std::string> places;
    for (const auto& issue : issues.Issues()) places.push_back(issue.where);
    // The comparison includes the order, which is that of the checks and not of the assignments
    // above. A minimum above the maximum is reported once, at the maximum, so baseEnemyDamageMin
    // does not appear. Adding or moving a check means updating this list.
    EXPECT_EQ(places, (std::vector<std::string>{"$.baseEnemyHealth", "$.addEnemyEveryPowerLevels",
                                                "$.finalPowerLevel", "$.baseEnemyDamageMax",
                                                "$.enemyXpGrowthPerPowerLevel", "$.barrierDamageReduction",
                                                "$.bossDamageMultiplier"}));
}

}  // namespace
}  // namespace Velmo::RPG
