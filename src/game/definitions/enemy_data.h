#pragma once

// An enemy template of the rifts: its name and picture, how it scales the power level's health, damage
// and rewards, whether it guards boss floors (and only those), the power levels at which it may appear
// and its own drop table.

#include <cstdint>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/loot_table_data.h"

namespace Velmo::RPG {

class EnemyData : public Referable {
public:
    std::string enemyId = "enemy";
    std::string displayName = "Entidade da Fenda";
    Engine::AssetPath sprite;
    float healthMultiplier = 1.0f;
    float damageMultiplier = 1.0f;
    float xpMultiplier = 1.0f;
    float goldMultiplier = 1.0f;
    bool boss = false;
    std::int32_t minPowerLevel = 1;
    // 0 means no upper limit.
    std::int32_t maxPowerLevel = 0;
    DefinitionRef<LootTableData> lootTable;

    const std::string& EnemyId() const { return enemyId; }
    const std::string& DisplayName() const { return displayName; }
    const Engine::AssetPath& Sprite() const { return sprite; }
    bool IsBoss() const { return boss; }
    // nullptr without a table of its own.
    const LootTableData* LootTable() const { return lootTable.Get(); }

    // Each at least 0.1.
    float HealthMultiplier() const;
    float DamageMultiplier() const;
    float XpMultiplier() const;
    float GoldMultiplier() const;
    // At least 1 and at least 0.
    std::int32_t MinPowerLevel() const;
    std::int32_t MaxPowerLevel() const;

    bool IsAvailableAt(std::int32_t powerLevel) const;

    static constexpr auto Fields() {
        using E = EnemyData;
        return Engine::RecordFields(
            Engine::Field("enemyId", &E::enemyId), Engine::Field("displayName", &E::displayName),
            Engine::Field("sprite", &E::sprite), Engine::Field("healthMultiplier", &E::healthMultiplier),
            Engine::Field("damageMultiplier", &E::damageMultiplier),
            Engine::Field("xpMultiplier", &E::xpMultiplier),
            Engine::Field("goldMultiplier", &E::goldMultiplier), Engine::Field("boss", &E::boss),
            Engine::Field("minPowerLevel", &E::minPowerLevel),
            Engine::Field("maxPowerLevel", &E::maxPowerLevel), Engine::Field("lootTable", &E::lootTable));
    }
};

inline const std::string& DefinitionIdOf(const EnemyData& enemy) { return enemy.enemyId; }

// The least multiplier a template may give, and the most content may ask for: past a thousandfold the
// power-level curve means nothing any more.
inline constexpr float kMinEnemyMultiplier = 0.1f;
inline constexpr float kMaxEnemyMultiplier = 1000.0f;

// An id and a name, multipliers within 0.1..1000, and a power-level window that some level fits.
void CheckEnemy(const EnemyData& enemy, DefinitionIssues& issues);

}  // namespace Velmo::RPG
