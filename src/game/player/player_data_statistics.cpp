// The account's lifetime counters and the checkpoint of the latest rift run. Counters add with saturation:
// a counter that wrapped would read as nothing and then be saved as nothing.

#include <algorithm>
#include <cstdint>

#include "engine/core/numbers.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"

namespace Velmo::Player {
namespace {

// One counter as the document and the live state name it.
template <typename Int>
struct Counter {
    // Pointers to members, so one loop can copy any counter. Both sides share Int, so pairing a
    // 32-bit field with a 64-bit one does not compile.
    Int Save::PlayerSaveData::*save;
    Int PlayerStatistics::*live;
};

// Loading and writing both walk this table. A new 32-bit counter needs a field in each struct and
// one row here; without the row it is neither read nor saved. Each row pairs fields of the same
// name, and since both have the same type, the compiler would not notice a mismatched pair.
constexpr Counter<std::int32_t> kCounters32[] = {
    {&Save::PlayerSaveData::runsStarted, &PlayerStatistics::runsStarted},
    {&Save::PlayerSaveData::runsFinished, &PlayerStatistics::runsFinished},
    {&Save::PlayerSaveData::runsWon, &PlayerStatistics::runsWon},
    {&Save::PlayerSaveData::deaths, &PlayerStatistics::deaths},
    {&Save::PlayerSaveData::highestPowerLevel, &PlayerStatistics::highestPowerLevel},
    {&Save::PlayerSaveData::bestRunLevel, &PlayerStatistics::bestRunLevel},
    {&Save::PlayerSaveData::enemiesDefeated, &PlayerStatistics::enemiesDefeated},
    {&Save::PlayerSaveData::naturalOnes, &PlayerStatistics::naturalOnes},
    {&Save::PlayerSaveData::naturalTwenties, &PlayerStatistics::naturalTwenties},
    {&Save::PlayerSaveData::itemsFound, &PlayerStatistics::itemsFound},
    {&Save::PlayerSaveData::potionsUsed, &PlayerStatistics::potionsUsed},
    {&Save::PlayerSaveData::potionsEarned, &PlayerStatistics::potionsEarned},
    {&Save::PlayerSaveData::dodgeAttempts, &PlayerStatistics::dodgeAttempts},
    {&Save::PlayerSaveData::successfulDodges, &PlayerStatistics::successfulDodges},
    {&Save::PlayerSaveData::counterAttackAttempts, &PlayerStatistics::counterAttackAttempts},
    {&Save::PlayerSaveData::successfulCounterAttacks, &PlayerStatistics::successfulCounterAttacks},
    {&Save::PlayerSaveData::bossesDefeated, &PlayerStatistics::bossesDefeated},
    {&Save::PlayerSaveData::barrierLayersBroken, &PlayerStatistics::barrierLayersBroken},
    {&Save::PlayerSaveData::battlePassBasicRewardsClaimed, &PlayerStatistics::battlePassBasicRewardsClaimed},
    {&Save::PlayerSaveData::battlePassAdvancedRewardsClaimed,
     &PlayerStatistics::battlePassAdvancedRewardsClaimed},
    {&Save::PlayerSaveData::slotTicketsPurchased, &PlayerStatistics::slotTicketsPurchased},
    {&Save::PlayerSaveData::slotTicketsUsed, &PlayerStatistics::slotTicketsUsed},
    {&Save::PlayerSaveData::totalSlotSpins, &PlayerStatistics::totalSlotSpins},
    {&Save::PlayerSaveData::totalSlotJackpots, &PlayerStatistics::totalSlotJackpots},
    {&Save::PlayerSaveData::slotPotionsWon, &PlayerStatistics::slotPotionsWon},
    {&Save::PlayerSaveData::slotSoulEssenceWon, &PlayerStatistics::slotSoulEssenceWon},
    {&Save::PlayerSaveData::slotSkillFragmentsWon, &PlayerStatistics::slotSkillFragmentsWon},
    {&Save::PlayerSaveData::soulEssenceSpent, &PlayerStatistics::soulEssenceSpent},
    {&Save::PlayerSaveData::gachaRolls, &PlayerStatistics::gachaRolls},
    {&Save::PlayerSaveData::charactersUnlockedByGacha, &PlayerStatistics::charactersUnlockedByGacha},
    {&Save::PlayerSaveData::skillFragmentsSpent, &PlayerStatistics::skillFragmentsSpent},
    {&Save::PlayerSaveData::dodgeUpgradesPurchased, &PlayerStatistics::dodgeUpgradesPurchased},
    {&Save::PlayerSaveData::counterAttackUpgradesPurchased,
     &PlayerStatistics::counterAttackUpgradesPurchased},
};

// Sums that can outgrow 32 bits, such as damage and gold, follow the same rule in a table of their
// own, because the element type differs.
constexpr Counter<std::int64_t> kCounters64[] = {
    {&Save::PlayerSaveData::totalDamageDealt, &PlayerStatistics::totalDamageDealt},
    {&Save::PlayerSaveData::totalDamageTaken, &PlayerStatistics::totalDamageTaken},
    {&Save::PlayerSaveData::goldEarned, &PlayerStatistics::goldEarned},
    {&Save::PlayerSaveData::totalRunXpEarned, &PlayerStatistics::totalRunXpEarned},
    {&Save::PlayerSaveData::totalPermanentXpEarnedInRifts, &PlayerStatistics::totalPermanentXpEarnedInRifts},
    {&Save::PlayerSaveData::totalBattlePointsEarned, &PlayerStatistics::totalBattlePointsEarned},
    {&Save::PlayerSaveData::totalBattlePointsSpent, &PlayerStatistics::totalBattlePointsSpent},
    {&Save::PlayerSaveData::totalBattlePassXpEarned, &PlayerStatistics::totalBattlePassXpEarned},
    {&Save::PlayerSaveData::goldSpentOnSlotTickets, &PlayerStatistics::goldSpentOnSlotTickets},
};

}  // namespace

void PlayerData::LoadStatisticsFromSave(const Save::PlayerSaveData& save) {
    // The member access counter.live binds tighter than .*, so this picks the field named by the
    // row. A negative stored value becomes 0.
    for (const auto& counter : kCounters32) statistics_.*counter.live = std::max(save.*counter.save, 0);
    for (const auto& counter : kCounters64)
        statistics_.*counter.live = std::max<std::int64_t>(save.*counter.save, 0);
}

// Mirrors the load through the same tables, with negatives held at 0 again. The live counters are
// not changed.
void PlayerData::WriteStatisticsToSave(Save::PlayerSaveData& save) const {
    for (const auto& counter : kCounters32) save.*counter.save = std::max(statistics_.*counter.live, 0);
    for (const auto& counter : kCounters64)
        save.*counter.save = std::max<std::int64_t>(statistics_.*counter.live, 0);
}

// Goes beyond the counters: the two combat records, the mission statistics and the last rift run
// belong to the same account and are cleared with them. UnloadAccount relies on this.
void PlayerData::ResetStatistics() {
    statistics_ = {};
    v20BestDamagePerTurn_ = 0;
    v20BestVisualCombo_ = 0;
    ResetMissionStatistics();
    lastRiftRun_ = {};
}

void PlayerData::RegisterRunStarted() { Raise(statistics_.runsStarted, 1); }

// The two flags are independent. A run that ends with neither a victory nor a death raises only
// the finished count.
void PlayerData::RegisterRunFinished(bool victory, bool died) {
    Raise(statistics_.runsFinished, 1);
    if (victory) Raise(statistics_.runsWon, 1);
    if (died) Raise(statistics_.deaths, 1);
    // Any finished run counts towards completing rifts, won or lost; winning reports a second
    // objective on top.
    ReportHeroMissionProgress(RPG::MissionObjectiveType::CompleteRifts, 1);
    if (victory) ReportHeroMissionProgress(RPG::MissionObjectiveType::WinRifts, 1);
}

void PlayerData::RegisterEnemyDefeated() {
    Raise(statistics_.enemiesDefeated, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::DefeatEnemies, 1);
}

void PlayerData::RegisterBossDefeated() {
    Raise(statistics_.bossesDefeated, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::DefeatBosses, 1);
}

void PlayerData::RegisterRiftBarrierBroken(std::int32_t amount) {
    // A zero or negative amount is ignored, so a lifetime counter cannot be lowered through here.
    if (amount <= 0) return;
    Raise(statistics_.barrierLayersBroken, amount);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::BreakRiftBarrierLayers, amount);
}

void PlayerData::RegisterNaturalOne() {
    Raise(statistics_.naturalOnes, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::NaturalOnes, 1);
}

void PlayerData::RegisterNaturalTwenty() {
    Raise(statistics_.naturalTwenties, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::NaturalTwenties, 1);
}

// The total adds the full 64-bit amount, while mission progress takes 32 bits. A hit of
// 3,000,000,000 therefore counts in full in the total and as 2,147,483,647 for the mission.
void PlayerData::RegisterDamageDealt(std::int64_t amount) {
    if (amount <= 0) return;
    Raise(statistics_.totalDamageDealt, amount);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::DealDamage,
                              Engine::SaturatingNarrow<std::int32_t>(amount));
}

// Works as for damage dealt: nothing below 1 counts, and only the mission amount is narrowed.
void PlayerData::RegisterDamageTaken(std::int64_t amount) {
    if (amount <= 0) return;
    Raise(statistics_.totalDamageTaken, amount);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::TakeDamage,
                              Engine::SaturatingNarrow<std::int32_t>(amount));
}

// Each attempt is counted, but only a success goes on to the second counter and the mission, so
// successes recorded here never outnumber the attempts.
void PlayerData::RegisterDodgeAttempt(bool success) {
    Raise(statistics_.dodgeAttempts, 1);
    if (!success) return;
    Raise(statistics_.successfulDodges, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::SuccessfulDodges, 1);
}

// Same order as for dodges: the attempt is counted before the early return, so a failed one still
// shows in the total.
void PlayerData::RegisterCounterAttackAttempt(bool success) {
    Raise(statistics_.counterAttackAttempts, 1);
    if (!success) return;
    Raise(statistics_.successfulCounterAttacks, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::SuccessfulCounterAttacks, 1);
}

void PlayerData::RegisterItemFound() {
    Raise(statistics_.itemsFound, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::FindItems, 1);
}

void PlayerData::RegisterPotionUsed() {
    Raise(statistics_.potionsUsed, 1);
    ReportHeroMissionProgress(RPG::MissionObjectiveType::UsePotions, 1);
}

// Only the counter changes; earned potions report no mission progress here, unlike used ones.
void PlayerData::RegisterPotionEarned(std::int32_t amount) {
    if (amount > 0) Raise(statistics_.potionsEarned, amount);
}

void PlayerData::RegisterPowerLevelReached(std::int32_t powerLevel) {
    // Keeps the highest value seen, so reaching 9 after a record of 12 leaves 12.
    statistics_.highestPowerLevel = std::max(statistics_.highestPowerLevel, powerLevel);
    // Reported even when it is no record: a mission drawn today may not have seen the record.
    ReportHeroMissionProgress(RPG::MissionObjectiveType::ReachPowerLevel, 0, powerLevel);
}

// The two amounts are tested separately, so a run that earned 120 run experience and no permanent
// experience still adds the 120.
void PlayerData::RegisterRiftExperienceEarned(std::int64_t runXp, std::int64_t permanentXp) {
    if (runXp > 0) Raise(statistics_.totalRunXpEarned, runXp);
    if (permanentXp > 0) Raise(statistics_.totalPermanentXpEarnedInRifts, permanentXp);
}

// A null snapshot changes nothing and saves nothing, even when an immediate save was asked for.
void PlayerData::UpdateRiftSnapshot(const Save::RiftRunSummarySaveData* snapshot, bool saveImmediately) {
    if (snapshot == nullptr) return;
    // The checkpoint is a copy and replaces the previous one whole, so the caller may change or
    // discard its own afterwards.
    lastRiftRun_ = *snapshot;
    // Records only rise here, and 1 is the floor: a record of 0 with a snapshot of 0 becomes 1,
    // while a record of 12 with a snapshot of 9 stays 12. The lastRiftRun_ copy keeps the
    // snapshot's own numbers.
    statistics_.highestPowerLevel = std::max({statistics_.highestPowerLevel, snapshot->powerLevel, 1});
    statistics_.bestRunLevel = std::max({statistics_.bestRunLevel, snapshot->runLevel, 1});
    // Comes after the records are raised, so a save made here holds the checkpoint and the records
    // that belong to it.
    SaveIfLoaded(saveImmediately);
}

}  // namespace Velmo::Player
