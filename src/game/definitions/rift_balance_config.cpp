/*
 * Turns the tuning numbers and a power level into the values of a rift run. Enemy health, damage,
 * experience and gold share one path: a linear growth factor, scaled by base and multiplier,
 * rounded, then held to a least value by the getter. Enemy counts, barrier layers and run
 * experience use whole steps, combined in 64 bits and brought back to 32. The getters limit bad
 * tuning themselves and do not depend on CheckRiftBalance having passed.
 */
#include "game/definitions/rift_balance_config.h"

#include <algorithm>
#include <limits>

#include "engine/core/numbers.h"

namespace Velmo::RPG {

namespace {

// Shared by the scaling, the boss reward getters and the checks, so the range reported to a
// designer matches the limit applied in play.
constexpr float kLeastMultiplier = 0.1f;

// growth x (P - 1) + 1, with a negative growth and a P below 1 taken as 0.
float GrowthFactor(float growth, std::int32_t powerLevel) {
    const float steps = static_cast<float>(std::max(0, powerLevel - 1));
    return std::max(0.0f, growth) * steps + 1.0f;
}

// Base and factor are multiplied before the multiplier; regrouping the float products could move a
// rounded result by one. At power level 11 a growth of 0.18 gives a factor of about 2.8, so a base
// of 100 becomes 280, or 28 with a multiplier of 0, which counts as 0.1.
std::int32_t Scaled(float multiplier, float factor, std::int32_t base) {
    return Engine::RoundToInt(std::max(kLeastMultiplier, multiplier) * (factor * static_cast<float>(base)));
}

// Saturates at the 32-bit limits, where a plain cast would wrap a large sum to an unrelated
// number.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t RiftBalanceConfig::GetEnemyHealth(std::int32_t powerLevel, float multiplier) const {
    const float factor = GrowthFactor(enemyHealthGrowthPerPowerLevel, powerLevel);
    return std::max(1, Scaled(multiplier, factor, baseEnemyHealth));
}

EnemyDamageRange RiftBalanceConfig::GetEnemyDamageRange(std::int32_t powerLevel, float multiplier) const {
    const float factor = GrowthFactor(enemyDamageGrowthPerPowerLevel, powerLevel);
    EnemyDamageRange range;
    range.min = std::max(0, Scaled(multiplier, factor, baseEnemyDamageMin));
    // Held to the lower end, so the range is never inverted even when the base fields are. The
    // default 7 and 12 at power level 11 have a factor of about 2.2 and give 15 to 26.
    range.max = std::max(range.min, Scaled(multiplier, factor, baseEnemyDamageMax));
    return range;
}

std::int32_t RiftBalanceConfig::GetEnemyXp(std::int32_t powerLevel, float multiplier) const {
    const float factor = GrowthFactor(enemyXpGrowthPerPowerLevel, powerLevel);
    // Experience is at least 1 even from a base of 0, whereas gold may be 0.
    return std::max(1, Scaled(multiplier, factor, baseEnemyXp));
}

std::int32_t RiftBalanceConfig::GetEnemyGold(std::int32_t powerLevel, float multiplier) const {
    const float factor = GrowthFactor(enemyGoldGrowthPerPowerLevel, powerLevel);
    return std::max(0, Scaled(multiplier, factor, baseEnemyGold));
}

std::int32_t RiftBalanceConfig::GetEnemiesPerFloor(std::int32_t powerLevel) const {
    // The divisor is held to at least 1 to avoid dividing by zero. By default power levels 1 to 5
    // add nothing and 6 adds the first extra enemy; level 16 reaches the ceiling of 4.
    const std::int64_t steps = std::max(0, powerLevel - 1) / std::max(1, addEnemyEveryPowerLevels);
    const std::int64_t count = std::int64_t{baseEnemiesPerFloor} + steps;
    if (count < 1) return 1;
    return ToInt32(std::min<std::int64_t>(count, std::max(1, maxEnemiesPerFloor)));
}

bool RiftBalanceConfig::IsBossPowerLevel(std::int32_t powerLevel) const {
    // Without this, 0 would count as a boss level, since its remainder is 0 for any divisor.
    if (powerLevel < 1) return false;
    return powerLevel % std::max(1, bossEveryPowerLevels) == 0;
}

std::int32_t RiftBalanceConfig::GetBarrierLayers(std::int32_t powerLevel, bool boss) const {
    const std::int32_t start = std::max(1, barrierStartPowerLevel);
    if (powerLevel < start) return 0;
    // The added 1 grants the first layer at the start level itself. By default levels 10 to 19
    // have one layer and 20 has two; a boss at 50 has 5 x 3 = 15. The 64-bit type keeps the boss
    // product from overflowing.
    std::int64_t layers = (powerLevel - start) / std::max(1, barrierLayerEveryPowerLevels) + 1;
    if (boss) layers *= std::max(1, bossBarrierMultiplier);
    return std::max(0, ToInt32(layers));
}

float RiftBalanceConfig::GetBarrierDamageReduction() const {
    return Engine::Clamp(barrierDamageReduction, 0.0f, 0.95f);
}

std::int32_t RiftBalanceConfig::GetBossEnemiesPerFloor() const { return std::max(1, bossEnemiesPerFloor); }
// A boss never hits for less than the unscaled damage, while its reward multipliers may go down to
// 0.1.
float RiftBalanceConfig::GetBossDamageMultiplier() const { return std::max(1.0f, bossDamageMultiplier); }
float RiftBalanceConfig::GetBossXpMultiplier() const { return std::max(kLeastMultiplier, bossXpMultiplier); }
float RiftBalanceConfig::GetBossGoldMultiplier() const {
    return std::max(kLeastMultiplier, bossGoldMultiplier);
}

std::int32_t RiftBalanceConfig::GetRunXpRequired(std::int32_t runLevel) const {
    const std::int64_t levels = std::max(0, runLevel - 1);
    // With the defaults, run level 3 needs 100 + 50 x 2 = 200, and level 1 or below needs 100.
    return std::max(1, ToInt32(std::int64_t{baseRunXpToLevel} + std::int64_t{extraRunXpPerLevel} * levels));
}

void CheckRiftBalance(const RiftBalanceConfig& b, DefinitionIssues& issues) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Growth of more than tenfold per power level overflows every number within a few floors.
    constexpr float kMaxGrowth = 10.0f;
    constexpr float kMaxMultiplier = 1000.0f;
    const auto root = DefinitionIssues::Root();
    // Each row carries its own lower limit, because 0 is a valid setting for some fields, such as
    // a run without end, but not for the step fields used as divisors.
    const struct {
        const char* field;
        std::int32_t value;
        std::int64_t low;
    } ints[] = {
        {"baseEnemyHealth", b.baseEnemyHealth, 1},
        {"baseEnemyDamageMin", b.baseEnemyDamageMin, 0},
        {"baseEnemyDamageMax", b.baseEnemyDamageMax, 0},
        {"baseEnemyXp", b.baseEnemyXp, 0},
        {"baseEnemyGold", b.baseEnemyGold, 0},
        {"baseEnemiesPerFloor", b.baseEnemiesPerFloor, 1},
        {"addEnemyEveryPowerLevels", b.addEnemyEveryPowerLevels, 1},
        {"maxEnemiesPerFloor", b.maxEnemiesPerFloor, 1},
        {"barrierStartPowerLevel", b.barrierStartPowerLevel, 1},
        {"barrierLayerEveryPowerLevels", b.barrierLayerEveryPowerLevels, 1},
        {"bossEveryPowerLevels", b.bossEveryPowerLevels, 1},
        {"bossEnemiesPerFloor", b.bossEnemiesPerFloor, 1},
        {"bossBarrierMultiplier", b.bossBarrierMultiplier, 1},
        {"baseRunXpToLevel", b.baseRunXpToLevel, 1},
        {"extraRunXpPerLevel", b.extraRunXpPerLevel, 0},
        {"finalPowerLevel", b.finalPowerLevel, 0},
    };
    for (const auto& field : ints) issues.InRange(root.At(field.field), field.value, field.low, kMax);
    // A negative minimum already has its own message, so the comparison is left out for it.
    if (b.baseEnemyDamageMin >= 0 && b.baseEnemyDamageMax < b.baseEnemyDamageMin) {
        issues.Add(root.At("baseEnemyDamageMax"), "below the minimum damage");
    }
    issues.InRanges(
        root, {
                  {"enemyHealthGrowthPerPowerLevel", b.enemyHealthGrowthPerPowerLevel, 0.0f, kMaxGrowth},
                  {"enemyDamageGrowthPerPowerLevel", b.enemyDamageGrowthPerPowerLevel, 0.0f, kMaxGrowth},
                  {"enemyXpGrowthPerPowerLevel", b.enemyXpGrowthPerPowerLevel, 0.0f, kMaxGrowth},
                  {"enemyGoldGrowthPerPowerLevel", b.enemyGoldGrowthPerPowerLevel, 0.0f, kMaxGrowth},
                  {"barrierDamageReduction", b.barrierDamageReduction, 0.0f, 0.95f},
                  {"bossDamageMultiplier", b.bossDamageMultiplier, 1.0f, kMaxMultiplier},
                  {"bossXpMultiplier", b.bossXpMultiplier, kLeastMultiplier, kMaxMultiplier},
                  {"bossGoldMultiplier", b.bossGoldMultiplier, kLeastMultiplier, kMaxMultiplier},
                  {"permanentXpRatio", b.permanentXpRatio, 0.0f, kMaxMultiplier},
              });
}

}  // namespace Velmo::RPG
