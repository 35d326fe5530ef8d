/*
 * Describes one rift run as a flat record of flags, levels, health and totals, with a compile-time
 * field list beside it. PlayerSaveData embeds it as lastRiftRun, so it is stored, copied and
 * compared with the whole document. It has no normalising method of its own, and whoever fills it
 * is responsible for values that agree with each other.
 */
#pragma once

// The checkpoint of the current or last rift run inside the save document: where the run stands and what it
// has earned so far. Rift combat writes it at every checkpoint; the lobby's report and the hub read it.
// A copy is a deep copy.

#include <cstdint>

#include "engine/core/record_fields.h"

namespace Velmo::Save {

// Without declared constructors this stays an aggregate, and assigning RiftRunSummarySaveData{}
// resets a whole run, with both levels at 1 and the flags false.
struct RiftRunSummarySaveData {
    bool hasData = false;
    // The flags are independent values; the type itself does not stop active and completed from
    // both being true.
    bool active = false;
    bool completed = false;
    bool victory = false;
    bool died = false;
    bool abandoned = false;
    std::int32_t powerLevel = 1;
    std::int32_t runLevel = 1;
    std::int32_t runExperience = 0;
    std::int32_t runExperienceEarned = 0;
    std::int32_t playerCurrentHealth = 0;
    // Starts at 0, so code that divides current health by it must handle 0 first.
    std::int32_t playerMaxHealth = 0;
    std::int32_t playerShield = 0;
    std::int32_t enemiesRemaining = 0;
    std::int32_t enemiesTotal = 0;
    // Some names here also exist in PlayerSaveData as lifetime counters. The statistics step
    // covers just the outer ones, and its run ends right before lastRiftRun.
    std::int32_t goldEarned = 0;
    std::int32_t permanentXpEarned = 0;
    std::int32_t battlePointsEarned = 0;
    std::int32_t battlePassXpEarned = 0;
    std::int32_t enemiesDefeated = 0;
    std::int32_t itemsFound = 0;
    std::int32_t potionsUsed = 0;
    std::int32_t potionsEarned = 0;
    std::int32_t naturalOnes = 0;
    std::int32_t naturalTwenties = 0;
    // Damage is 64 bits wide, like the lifetime damage totals.
    std::int64_t damageDealt = 0;
    std::int64_t damageTaken = 0;
    std::int32_t dodgeAttempts = 0;
    std::int32_t successfulDodges = 0;
    std::int32_t counterAttackAttempts = 0;
    std::int32_t successfulCounterAttacks = 0;
    std::int32_t bossesDefeated = 0;
    std::int32_t barrierLayersBroken = 0;

    // There are no floating-point members, so a copy compares equal to its source.
    bool operator==(const RiftRunSummarySaveData&) const = default;

    // Lists the members in declared order; a member added above needs its entry at the matching
    // place.
    static constexpr auto Fields() {
        using Engine::Field;
        using Self = RiftRunSummarySaveData;
        return Engine::RecordFields(
            Field("hasData", &Self::hasData), Field("active", &Self::active),
            Field("completed", &Self::completed), Field("victory", &Self::victory),
            Field("died", &Self::died), Field("abandoned", &Self::abandoned),
            Field("powerLevel", &Self::powerLevel), Field("runLevel", &Self::runLevel),
            Field("runExperience", &Self::runExperience),
            Field("runExperienceEarned", &Self::runExperienceEarned),
            Field("playerCurrentHealth", &Self::playerCurrentHealth),
            Field("playerMaxHealth", &Self::playerMaxHealth), Field("playerShield", &Self::playerShield),
            Field("enemiesRemaining", &Self::enemiesRemaining), Field("enemiesTotal", &Self::enemiesTotal),
            Field("goldEarned", &Self::goldEarned), Field("permanentXpEarned", &Self::permanentXpEarned),
            Field("battlePointsEarned", &Self::battlePointsEarned),
            Field("battlePassXpEarned", &Self::battlePassXpEarned),
            Field("enemiesDefeated", &Self::enemiesDefeated), Field("itemsFound", &Self::itemsFound),
            Field("potionsUsed", &Self::potionsUsed), Field("potionsEarned", &Self::potionsEarned),
            Field("naturalOnes", &Self::naturalOnes), Field("naturalTwenties", &Self::naturalTwenties),
            Field("damageDealt", &Self::damageDealt), Field("damageTaken", &Self::damageTaken),
            Field("dodgeAttempts", &Self::dodgeAttempts), Field("successfulDodges", &Self::successfulDodges),
            Field("counterAttackAttempts", &Self::counterAttackAttempts),
            Field("successfulCounterAttacks", &Self::successfulCounterAttacks),
            Field("bossesDefeated", &Self::bossesDefeated),
            Field("barrierLayersBroken", &Self::barrierLayersBroken));
    }
};

}  // namespace Velmo::Save
