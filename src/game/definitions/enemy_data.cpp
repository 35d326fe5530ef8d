/*
 * Reads an enemy template in two ways. The accessors lift fields that are too low to a usable
 * floor and leave the stored values alone, while CheckEnemy judges the raw fields and records what
 * is wrong. A healthMultiplier of 0 is therefore reported by the check, yet still reads as 0.1.
 */
#include "game/definitions/enemy_data.h"

#include <algorithm>

#include "game/definitions/power_level_window.h"

namespace Velmo::RPG {

// Only the floor is applied: 5000 comes back as 5000. Since std::max returns its first argument
// when the comparison fails, a NaN field reads as 0.1 too.
float EnemyData::HealthMultiplier() const { return std::max(kMinEnemyMultiplier, healthMultiplier); }
float EnemyData::DamageMultiplier() const { return std::max(kMinEnemyMultiplier, damageMultiplier); }
float EnemyData::XpMultiplier() const { return std::max(kMinEnemyMultiplier, xpMultiplier); }
float EnemyData::GoldMultiplier() const { return std::max(kMinEnemyMultiplier, goldMultiplier); }
std::int32_t EnemyData::MinPowerLevel() const { return std::max(1, minPowerLevel); }
// The floor is 0 rather than 1 because 0 stands for no upper limit; -3 thus reads as unlimited.
std::int32_t EnemyData::MaxPowerLevel() const { return std::max(0, maxPowerLevel); }

bool EnemyData::IsAvailableAt(std::int32_t powerLevel) const {
    return WithinPowerLevels(powerLevel, minPowerLevel, maxPowerLevel);
}

void CheckEnemy(const EnemyData& enemy, DefinitionIssues& issues) {
    const auto root = DefinitionIssues::Root();
    issues.NotBlank(root.At("enemyId"), enemy.enemyId);
    issues.NotBlank(root.At("displayName"), enemy.displayName);
    constexpr float kMax = kMaxEnemyMultiplier;
    issues.InRanges(root, {{"healthMultiplier", enemy.healthMultiplier, kMinEnemyMultiplier, kMax},
                           {"damageMultiplier", enemy.damageMultiplier, kMinEnemyMultiplier, kMax},
                           {"xpMultiplier", enemy.xpMultiplier, kMinEnemyMultiplier, kMax},
                           {"goldMultiplier", enemy.goldMultiplier, kMinEnemyMultiplier, kMax}});
    CheckPowerLevelWindow(enemy.minPowerLevel, enemy.maxPowerLevel, root, "the enemy", issues);
}

}  // namespace Velmo::RPG
