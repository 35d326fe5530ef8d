#pragma once

// Every tuning number of a rift run: how enemy health, damage, experience and gold grow with the power
// level (the floor number P), how many enemies a floor holds, when barrier layers and boss floors come,
// how bosses scale, and the run-experience curve. The operations compute in single precision in the order
// written and round halves to even, so a number worked out by hand matches the game's to the unit.

#include <cstdint>
#include <utility>

#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"

namespace Velmo::RPG {

struct EnemyDamageRange {
    std::int32_t min = 0;
    std::int32_t max = 0;

    bool operator==(const EnemyDamageRange&) const = default;
};

struct RiftBalanceConfig {
    std::int32_t baseEnemyHealth = 100;
    float enemyHealthGrowthPerPowerLevel = 0.18f;
    std::int32_t baseEnemyDamageMin = 7;
    std::int32_t baseEnemyDamageMax = 12;
    float enemyDamageGrowthPerPowerLevel = 0.12f;
    std::int32_t baseEnemyXp = 100;
    float enemyXpGrowthPerPowerLevel = 0.12f;
    std::int32_t baseEnemyGold = 15;
    float enemyGoldGrowthPerPowerLevel = 0.1f;
    std::int32_t baseEnemiesPerFloor = 1;
    std::int32_t addEnemyEveryPowerLevels = 5;
    std::int32_t maxEnemiesPerFloor = 4;
    std::int32_t barrierStartPowerLevel = 10;
    std::int32_t barrierLayerEveryPowerLevels = 10;
    // Share of the player's ordinary damage removed while an enemy still has a barrier layer.
    float barrierDamageReduction = 0.5f;
    std::int32_t bossEveryPowerLevels = 25;
    std::int32_t bossEnemiesPerFloor = 1;
    std::int32_t bossBarrierMultiplier = 3;
    float bossDamageMultiplier = 10.0f;
    float bossXpMultiplier = 1.0f;
    float bossGoldMultiplier = 1.0f;
    std::int32_t baseRunXpToLevel = 100;
    std::int32_t extraRunXpPerLevel = 50;
    // Share of an enemy's experience also paid as permanent experience; read by the run, which takes a
    // negative value as 0.
    float permanentXpRatio = 0.35f;
    // The run is won once a floor of this power level is cleared; 0 means the run has no end.
    std::int32_t finalPowerLevel = 0;

    // The multiplier m of each comes from the enemy template and the boss rules and counts as at least 0.1.
    std::int32_t GetEnemyHealth(std::int32_t powerLevel, float multiplier) const;
    EnemyDamageRange GetEnemyDamageRange(std::int32_t powerLevel, float multiplier) const;
    std::int32_t GetEnemyXp(std::int32_t powerLevel, float multiplier) const;
    std::int32_t GetEnemyGold(std::int32_t powerLevel, float multiplier) const;

    // Enemies on an ordinary floor: the base plus one every so many power levels, 1 up to the ceiling.
    std::int32_t GetEnemiesPerFloor(std::int32_t powerLevel) const;
    bool IsBossPowerLevel(std::int32_t powerLevel) const;
    // 0 before the first barrier level, then one layer more every so many levels; a boss's times the boss
    // multiplier.
    std::int32_t GetBarrierLayers(std::int32_t powerLevel, bool boss) const;
    // Held to 0..0.95, so a barrier never stops every blow.
    float GetBarrierDamageReduction() const;
    std::int32_t GetBossEnemiesPerFloor() const;
    float GetBossDamageMultiplier() const;
    float GetBossXpMultiplier() const;
    float GetBossGoldMultiplier() const;
    // Run experience needed to leave the run level: base + extra x (level - 1), at least 1.
    std::int32_t GetRunXpRequired(std::int32_t runLevel) const;

    static constexpr auto Fields() {
        using B = RiftBalanceConfig;
        return Engine::RecordFields(
            Engine::Field("baseEnemyHealth", &B::baseEnemyHealth),
            Engine::Field("enemyHealthGrowthPerPowerLevel", &B::enemyHealthGrowthPerPowerLevel),
            Engine::Field("baseEnemyDamageMin", &B::baseEnemyDamageMin),
            Engine::Field("baseEnemyDamageMax", &B::baseEnemyDamageMax),
            Engine::Field("enemyDamageGrowthPerPowerLevel", &B::enemyDamageGrowthPerPowerLevel),
            Engine::Field("baseEnemyXp", &B::baseEnemyXp),
            Engine::Field("enemyXpGrowthPerPowerLevel", &B::enemyXpGrowthPerPowerLevel),
            Engine::Field("baseEnemyGold", &B::baseEnemyGold),
            Engine::Field("enemyGoldGrowthPerPowerLevel", &B::enemyGoldGrowthPerPowerLevel),
            Engine::Field("baseEnemiesPerFloor", &B::baseEnemiesPerFloor),
            Engine::Field("addEnemyEveryPowerLevels", &B::addEnemyEveryPowerLevels),
            Engine::Field("maxEnemiesPerFloor", &B::maxEnemiesPerFloor),
            Engine::Field("barrierStartPowerLevel", &B::barrierStartPowerLevel),
            Engine::Field("barrierLayerEveryPowerLevels", &B::barrierLayerEveryPowerLevels),
            Engine::Field("barrierDamageReduction", &B::barrierDamageReduction),
            Engine::Field("bossEveryPowerLevels", &B::bossEveryPowerLevels),
            Engine::Field("bossEnemiesPerFloor", &B::bossEnemiesPerFloor),
            Engine::Field("bossBarrierMultiplier", &B::bossBarrierMultiplier),
            Engine::Field("bossDamageMultiplier", &B::bossDamageMultiplier),
            Engine::Field("bossXpMultiplier", &B::bossXpMultiplier),
            Engine::Field("bossGoldMultiplier", &B::bossGoldMultiplier),
            Engine::Field("baseRunXpToLevel", &B::baseRunXpToLevel),
            Engine::Field("extraRunXpPerLevel", &B::extraRunXpPerLevel),
            Engine::Field("permanentXpRatio", &B::permanentXpRatio),
            Engine::Field("finalPowerLevel", &B::finalPowerLevel));
    }
};

// The ranges the operations would otherwise quietly hold a value to: positive bases and steps, growth
// rates and the permanent share from 0, a damage range whose top is not below its bottom, the barrier
// reduction within 0..0.95, boss multipliers from 1 (damage) and 0.1 (rewards), and a final power level
// from 0.
void CheckRiftBalance(const RiftBalanceConfig& balance, DefinitionIssues& issues);

}  // namespace Velmo::RPG
