#pragma once

// What a mission counts. Player actions report an objective with an amount; the mission rules add the
// amounts up, except for the two "reach" objectives, which keep the highest value reported. Each objective
// also has the sentence a mission card shows, such as "Derrote 10 inimigos".

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"

namespace Velmo::RPG {

enum class MissionObjectiveType : std::int32_t {
    None = 0,
    DefeatEnemies = 1,
    CompleteRifts = 2,
    WinRifts = 3,
    ReachPowerLevel = 4,
    UsePotions = 5,
    SuccessfulDodges = 6,
    SuccessfulCounterAttacks = 7,
    NaturalTwenties = 8,
    NaturalOnes = 9,
    DealDamage = 10,
    TakeDamage = 11,
    FindItems = 12,
    EarnGold = 13,
    SpendGold = 14,
    EarnPlayerExperience = 15,
    GainPlayerLevels = 16,
    ReachPlayerLevel = 17,
    EarnBattlePassExperience = 18,
    BuySlotTickets = 19,
    SpinSlots = 20,
    HitSlotJackpot = 21,
    EarnSoulEssence = 22,
    EarnSkillFragments = 23,
    PerformGacha = 24,
    UnlockCharacter = 25,
    BuyD4 = 26,
    ConvertD4ToD20 = 27,
    SacrificeD20 = 28,
    UpgradeDodge = 29,
    UpgradeCounterAttack = 30,
    CollectBattlePassReward = 31,
    DefeatBosses = 32,
    BreakRiftBarrierLayers = 33,
};

// True for ReachPowerLevel and ReachPlayerLevel, whose progress is the highest value reported.
bool UsesHighestValue(MissionObjectiveType objective);

// True for the objectives whose progress is reported with the active hero as its target, so a mission of
// them may be filtered by hero; the others (gold, the pass, slots, summons) carry no target.
bool ReportsHeroTarget(MissionObjectiveType objective);

// The card's sentence for the required amount (read as at least 1). None, and any value outside the
// list, gives "Progresso " and the amount.
std::string ObjectiveDisplayText(MissionObjectiveType objective, std::int32_t requiredAmount);

}  // namespace Velmo::RPG

template <>
struct Velmo::Engine::EnumNames<Velmo::RPG::MissionObjectiveType> {
    using T = Velmo::RPG::MissionObjectiveType;
    static constexpr EnumName<T> values[] = {
        {T::None, "None"},
        {T::DefeatEnemies, "DefeatEnemies"},
        {T::CompleteRifts, "CompleteRifts"},
        {T::WinRifts, "WinRifts"},
        {T::ReachPowerLevel, "ReachPowerLevel"},
        {T::UsePotions, "UsePotions"},
        {T::SuccessfulDodges, "SuccessfulDodges"},
        {T::SuccessfulCounterAttacks, "SuccessfulCounterAttacks"},
        {T::NaturalTwenties, "NaturalTwenties"},
        {T::NaturalOnes, "NaturalOnes"},
        {T::DealDamage, "DealDamage"},
        {T::TakeDamage, "TakeDamage"},
        {T::FindItems, "FindItems"},
        {T::EarnGold, "EarnGold"},
        {T::SpendGold, "SpendGold"},
        {T::EarnPlayerExperience, "EarnPlayerExperience"},
        {T::GainPlayerLevels, "GainPlayerLevels"},
        {T::ReachPlayerLevel, "ReachPlayerLevel"},
        {T::EarnBattlePassExperience, "EarnBattlePassExperience"},
        {T::BuySlotTickets, "BuySlotTickets"},
        {T::SpinSlots, "SpinSlots"},
        {T::HitSlotJackpot, "HitSlotJackpot"},
        {T::EarnSoulEssence, "EarnSoulEssence"},
        {T::EarnSkillFragments, "EarnSkillFragments"},
        {T::PerformGacha, "PerformGacha"},
        {T::UnlockCharacter, "UnlockCharacter"},
        {T::BuyD4, "BuyD4"},
        {T::ConvertD4ToD20, "ConvertD4ToD20"},
        {T::SacrificeD20, "SacrificeD20"},
        {T::UpgradeDodge, "UpgradeDodge"},
        {T::UpgradeCounterAttack, "UpgradeCounterAttack"},
        {T::CollectBattlePassReward, "CollectBattlePassReward"},
        {T::DefeatBosses, "DefeatBosses"},
        {T::BreakRiftBarrierLayers, "BreakRiftBarrierLayers"},
    };
};
