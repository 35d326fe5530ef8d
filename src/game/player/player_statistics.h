#pragma once

// What the account has done over its life, counted live by PlayerData and shown by the lobby's profile
// and slot pages.

#include <cstdint>

namespace Velmo::Player {

// The account's lifetime counters, in the save document's order. All at least 0 once loaded.
struct PlayerStatistics {
    std::int32_t runsStarted = 0;
    std::int32_t runsFinished = 0;
    std::int32_t runsWon = 0;
    std::int32_t deaths = 0;
    std::int32_t highestPowerLevel = 0;
    std::int32_t bestRunLevel = 0;
    std::int32_t enemiesDefeated = 0;
    std::int32_t naturalOnes = 0;
    std::int32_t naturalTwenties = 0;
    std::int64_t totalDamageDealt = 0;
    std::int64_t totalDamageTaken = 0;
    std::int32_t itemsFound = 0;
    std::int64_t goldEarned = 0;
    std::int32_t potionsUsed = 0;
    std::int32_t potionsEarned = 0;
    std::int32_t dodgeAttempts = 0;
    std::int32_t successfulDodges = 0;
    std::int32_t counterAttackAttempts = 0;
    std::int32_t successfulCounterAttacks = 0;
    std::int32_t bossesDefeated = 0;
    std::int32_t barrierLayersBroken = 0;
    std::int64_t totalRunXpEarned = 0;
    std::int64_t totalPermanentXpEarnedInRifts = 0;
    std::int64_t totalBattlePointsEarned = 0;
    std::int64_t totalBattlePointsSpent = 0;
    std::int64_t totalBattlePassXpEarned = 0;
    std::int32_t battlePassBasicRewardsClaimed = 0;
    std::int32_t battlePassAdvancedRewardsClaimed = 0;
    std::int64_t goldSpentOnSlotTickets = 0;
    std::int32_t slotTicketsPurchased = 0;
    std::int32_t slotTicketsUsed = 0;
    std::int32_t totalSlotSpins = 0;
    std::int32_t totalSlotJackpots = 0;
    std::int32_t slotPotionsWon = 0;
    std::int32_t slotSoulEssenceWon = 0;
    std::int32_t slotSkillFragmentsWon = 0;
    std::int32_t soulEssenceSpent = 0;
    std::int32_t gachaRolls = 0;
    std::int32_t charactersUnlockedByGacha = 0;
    std::int32_t skillFragmentsSpent = 0;
    std::int32_t dodgeUpgradesPurchased = 0;
    std::int32_t counterAttackUpgradesPurchased = 0;

    bool operator==(const PlayerStatistics&) const = default;
};

}  // namespace Velmo::Player
