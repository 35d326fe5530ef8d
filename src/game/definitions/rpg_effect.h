#pragma once

// One effect an item applies in combat: its kind, its main amount, an optional threshold and the chance
// that it fires when triggered. The kinds are numbered by tens per family.

#include <cstdint>

#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"

namespace Velmo::RPG {

enum class RPGEffectType : std::int32_t {
    None = 0,
    // Health and defence.
    MaxHealthFlat = 10,
    DamageReductionFlat = 11,
    DamageReductionPercent = 12,
    StartBattleShield = 13,
    // Healing.
    HealInstant = 20,
    HealOnKill = 21,
    HealOnNatural20 = 22,
    PotionHealingPercent = 23,
    // Bonuses.
    BonusGoldPercent = 30,
    BonusPermanentXpPercent = 31,
    BonusRunXpPercent = 32,
    // Dice and damage rules.
    FlatDamagePerTurn = 40,
    RerollNaturalOnePerBattle = 41,
    MinimumD20Roll = 42,
    ExecuteOnNineteenBelowPercent = 43,
    BonusDamageOnRollAtLeast = 44,
    BonusDamageOnEvenRoll = 45,
    ExtraTemporaryD20 = 46,
};

// True for the values listed above; a number from outside may be any other.
bool IsDefinedEffectType(RPGEffectType type);

struct RPGEffect {
    RPGEffectType effectType = RPGEffectType::None;
    float amount = 0.0f;
    std::int32_t threshold = 0;
    float chancePercent = 100.0f;

    // Whether the effect fires this time: always at 100 or more, never at 0 or less, else a uniform draw
    // from 0..100 of the global dice at most chancePercent.
    bool RollChance() const;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("effectType", &RPGEffect::effectType),
                                    Engine::Field("amount", &RPGEffect::amount),
                                    Engine::Field("threshold", &RPGEffect::threshold),
                                    Engine::Field("chancePercent", &RPGEffect::chancePercent));
    }
};

// The most effects an item holds, and the ranges of an effect's numbers.
inline constexpr std::size_t kMaxItemEffects = 12;
inline constexpr std::int32_t kMaxEffectThreshold = 100;
inline constexpr float kMaxEffectAmount = 100000.0f;

void CheckEffect(const RPGEffect& effect, DefinitionIssues& issues, const DefinitionIssues::Place& where);

}  // namespace Velmo::RPG

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::RPGEffectType> {
    using E = Velmo::RPG::RPGEffectType;
    static constexpr EnumName<E> values[] = {
        {E::None, "None"},
        {E::MaxHealthFlat, "MaxHealthFlat"},
        {E::DamageReductionFlat, "DamageReductionFlat"},
        {E::DamageReductionPercent, "DamageReductionPercent"},
        {E::StartBattleShield, "StartBattleShield"},
        {E::HealInstant, "HealInstant"},
        {E::HealOnKill, "HealOnKill"},
        {E::HealOnNatural20, "HealOnNatural20"},
        {E::PotionHealingPercent, "PotionHealingPercent"},
        {E::BonusGoldPercent, "BonusGoldPercent"},
        {E::BonusPermanentXpPercent, "BonusPermanentXpPercent"},
        {E::BonusRunXpPercent, "BonusRunXpPercent"},
        {E::FlatDamagePerTurn, "FlatDamagePerTurn"},
        {E::RerollNaturalOnePerBattle, "RerollNaturalOnePerBattle"},
        {E::MinimumD20Roll, "MinimumD20Roll"},
        {E::ExecuteOnNineteenBelowPercent, "ExecuteOnNineteenBelowPercent"},
        {E::BonusDamageOnRollAtLeast, "BonusDamageOnRollAtLeast"},
        {E::BonusDamageOnEvenRoll, "BonusDamageOnEvenRoll"},
        {E::ExtraTemporaryD20, "ExtraTemporaryD20"},
    };
};
