/*
 * Defines the save document as one struct together with a compile-time list, Fields(), that pairs
 * the JSON keys with the members. EnsureDefaults sends the record through ten steps in a fixed
 * order, and all of them change it in place. Most of the steps shown reach their fields by member
 * name, but the statistics step finds its counters by position in Fields(). The order of that list
 * is therefore part of the contract: moving or inserting a field there can require new constants
 * in the statistics step.
 */
#pragma once

// The whole persistent state of one account: a plain record written as one JSON object, its keys the
// field names in declared order. The server's cloud save, the per-account cache file and the store's
// in-memory copy all carry this one document. Every reader normalises it with EnsureDefaults first, so a
// document of an older release, a hand-edited one or one with duplicate entries becomes consistent.
//
// Copy, move and destruction are defined in the .cpp: with this many fields, each file that copies a
// document would otherwise compile them again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/save/battle_pass_season_save_data.h"
#include "game/save/character_skill_upgrade_save_data.h"
#include "game/save/item_save_data.h"
#include "game/save/mission_progress_save_data.h"
#include "game/save/rift_run_summary_save_data.h"
#include "game/save/transcendence_skill_level_save.h"

namespace Velmo::Save {

// The schema version every writer stamps into velmoBuildSchemaVersion.
inline constexpr std::int32_t kSaveSchemaVersion = 12;

// The initialisers are more than a start for new accounts: a null in the JSON keeps the value the
// record already had, so a null playerLevel read into a fresh record stays 1. Changing an
// initialiser changes what such documents load as. Some initialisers lie outside the normal range,
// such as the zeros in the settings block, so a fresh record also has to pass through
// EnsureDefaults before its values are used.
struct PlayerSaveData {
    // Account
    std::int32_t velmoBuildSchemaVersion = 0;
    std::string accountId;
    bool accountCreated = false;
    std::string playerName;

    // Player level, health and play time
    std::int32_t playerLevel = 1;
    std::int32_t playerExperience = 0;
    std::int32_t gold = 0;
    std::int32_t baseMaxHealth = 100;
    float totalPlayTimeSeconds = 0.0f;

    // Selected hero and combat settings
    bool characterCreated = false;
    std::string classId;
    std::string className;
    std::string originBuilding;
    std::int32_t dodgeAttribute = 40;
    std::int32_t counterAttackAttribute = 40;
    bool autoDodgeEnabled = false;
    bool autoBattleEnabled = false;
    std::int32_t riftSpeedMultiplier = 1;
    bool metaProgressionV16Migrated = false;

    // Currencies
    std::int32_t battlePoints = 0;
    std::int32_t slotTickets = 0;
    std::int32_t soulEssence = 0;
    std::int32_t skillFragments = 0;
    std::int32_t slotSpinsSinceSoulEssence = 0;

    // Slot machine, battle pass and hero upgrades
    std::vector<std::string> slotHistory;
    std::vector<BattlePassSeasonSaveData> battlePassSeasons;
    std::vector<CharacterSkillUpgradeSaveData> characterSkillUpgrades;

    // Dice
    std::int32_t d4Count = 0;
    std::int32_t d20Count = 1;
    std::int32_t guaranteedDamage = 0;
    std::int32_t purchasedD4Count = 0;
    bool d20SacrificeUnlocked = false;

    // Items
    std::vector<InventoryItemSaveData> inventory;
    // This is entry 33 of Fields(), counted from 0, which puts runsStarted at 34, the start
    // position the statistics step uses. A field added anywhere above moves runsStarted to 35, and
    // the static_assert on its name then stops the build until kFirstCounter follows.
    std::vector<EquippedItemSaveData> equippedItems;

    // Lifetime statistics (all at least 0)
    std::int32_t runsStarted = 0;
    std::int32_t runsFinished = 0;
    // The statistics step raises the counters one by one and compares none with another. A stored
    // -3 becomes 0, while a runsWon above runsFinished stays as it was read.
    std::int32_t runsWon = 0;
    std::int32_t deaths = 0;
    std::int32_t highestPowerLevel = 0;
    std::int32_t bestRunLevel = 0;
    std::int32_t enemiesDefeated = 0;
    std::int32_t naturalOnes = 0;
    std::int32_t naturalTwenties = 0;
    // Counters are either 32 or 64 bits wide, and the statistics step takes its zero in the type
    // of the member. A float or bool placed among them fails its static_assert on the type.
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
    // Last of the 42 counters, at position 34 + 42 - 1 = 75. A counter inserted above it needs
    // kCounterCount raised to 43, or the name check at the end of the run fails. One added after
    // it would build but would not be raised to 0 by that step.
    std::int32_t counterAttackUpgradesPurchased = 0;

    // Checkpoint of the current or last rift run
    RiftRunSummarySaveData lastRiftRun;

    // Heroes
    std::vector<std::string> ownedCharacterIds;
    std::string activeCharacterId;

    // Mission level, rotations and progress
    std::int32_t missionLevel = 1;
    // The missions step holds this at 0 or more and missionLevel at 1 or more. It does not convert
    // experience into levels, so a large value here passes through unchanged.
    std::int32_t missionLevelExperience = 0;
    std::int64_t totalMissionExperienceEarned = 0;
    // The missions step leaves this key and the weekly and monthly ones alone. The periodKey that
    // a merge fills in belongs to the single progress entries.
    std::string dailyMissionPeriodKey;
    std::string weeklyMissionPeriodKey;
    std::string monthlyMissionPeriodKey;
    // The four progress lists are checked and merged separately, so an id may occur once in each
    // of them but not twice in one. A list that is already strictly ascending by normalised id
    // skips the merge. Two equal neighbours fail that test, as do ids out of order, and either
    // sends the whole list through NormalizeMissionProgress.
    std::vector<MissionProgressSaveData> storyMissionProgress;
    std::vector<MissionProgressSaveData> dailyMissionProgress;
    std::vector<MissionProgressSaveData> weeklyMissionProgress;
    std::vector<MissionProgressSaveData> monthlyMissionProgress;
    // This and the four counters below lie outside the run that the statistics step walks, so the
    // missions step raises them to 0 itself. It does not recompute this total from the other four.
    std::int32_t missionsClaimed = 0;
    std::int32_t storyMissionsClaimed = 0;
    std::int32_t dailyMissionsClaimed = 0;
    std::int32_t weeklyMissionsClaimed = 0;
    std::int32_t monthlyMissionsClaimed = 0;

    // Transcendence and rift jumps
    std::int32_t transcendencePoints = 0;
    // Raised to at least transcendencePoints, after that field has itself been raised to 0. With 7
    // points held, an earned total of 3 becomes 7 and one of 20 stays; with -4 held, the points
    // become 0 first and the total needs to be just 0 or more.
    std::int32_t totalTranscendencePointsEarned = 0;
    // One entry per trimmed, lower-cased id at the highest level found, so " Dash" at 3 and "dash"
    // at 5 become "dash" at 5. Blank ids are dropped and negative levels become 0. Unlike the
    // mission lists, this one keeps the order of first appearance and is not sorted.
    std::vector<TranscendenceSkillLevelSave> transcendenceSkills;
    std::int32_t jumpLostPermanentHealth = 0;
    // A fraction of one health point, held between 0 and 0.9999: 1.5 becomes 0.9999 and -0.2
    // becomes 0. NaN is tested for separately and becomes 0, because clamping would let it
    // through.
    float jumpHealthPenaltyRemainder = 0.0f;

    // Automatic-battle and effect settings; version 0 or less means never set
    std::int32_t v20SettingsVersion = 0;
    // While v20SettingsVersion is 0 or less, the settings step overwrites this whole block,
    // including values the document carried, and sets the version to 1. Code that changes a
    // setting on a fresh record must therefore normalise it first, or the next EnsureDefaults
    // discards the change.
    bool v20AutoStopAtPowerEnabled = false;
    // Starts at 100 once the defaults are written, and is then held at 1 or more. A 0 does not
    // mean unset here: with version 1 it becomes 1, not 100.
    std::int32_t v20AutoStopPowerLevel = 0;
    bool v20AutoStopBeforeBoss = false;
    bool v20AutoStopAfterBoss = false;
    // The defaults give 25, and the range is 1 to 99, so a stored 0 becomes 1 and 150 becomes 99.
    // The low-health percentage below has the same range but starts at 15.
    std::int32_t v20AutoPotionThresholdPercent = 0;
    std::int32_t v20AutoPotionReserve = 0;
    bool v20AutoStopLowHealthEnabled = false;
    std::int32_t v20AutoStopLowHealthPercent = 0;
    bool v20AutoStopIfNoPotions = false;
    // The one flag in this block that the defaults turn on, so it reads false just until the first
    // EnsureDefaults.
    bool v20AutoContinueFloors = false;
    bool v20AutoStopOnNaturalTwenty = false;
    bool v20AutoStopOnBossBarrierBreak = false;
    bool v20AutoStopOnNewDptRecord = false;
    // The defaults give 2, and other values are clamped to 0 through 3, so 0 is a valid choice
    // once the version is set.
    std::int32_t v20VfxPreset = 0;
    // Becomes 0.85 with the defaults. A stored 0 with version 1 stays 0, so a player's silence
    // survives loading.
    float v20SfxVolume = 0.0f;

    // Records kept beside the settings, never reset by them
    std::int32_t v20BestDamagePerTurn = 0;
    // The settings step still raises this and v20BestDamagePerTurn to 0 when negative, whatever
    // the settings version is.
    std::int32_t v20BestVisualCombo = 0;

    // Rift choice in the lobby
    std::string v26SelectedRiftId;
    // Clamped to 1 through 100 on every normalisation: 0 becomes 1 and 250 becomes 100. The rift
    // id beside it is trimmed and lower-cased but not checked against any list of rifts in that
    // step.
    std::int32_t v26SelectedTorment = 1;

    // The defaults above; the settings block stays at zero until the first EnsureDefaults fills it.
    PlayerSaveData();
    // The declared constructors keep the record from being an aggregate, so code
    // default-constructs it and then assigns fields. Declaring the copy operations also suppresses
    // the implicit moves, which is why the moves are declared as well; without them, a move would
    // copy every string and list.
    PlayerSaveData(const PlayerSaveData&);
    // The noexcept lets std::vector move documents when it grows instead of copying them.
    PlayerSaveData(PlayerSaveData&&) noexcept;
    PlayerSaveData& operator=(const PlayerSaveData&);
    PlayerSaveData& operator=(PlayerSaveData&&) noexcept;
    ~PlayerSaveData();

    // Compares member by member, so the order inside lists counts: two documents with the same
    // missions in different order differ until both are normalised. A NaN in a float member makes
    // a document unequal even to its own copy.
    bool operator==(const PlayerSaveData&) const;

    // Normalises the document in place: identifiers trimmed and lower-cased, blanks filled, counts
    // clamped, duplicate entries merged and lists sorted. Applying it twice gives what applying it once
    // gives.
    void EnsureDefaults();
    // The transcendence step of EnsureDefaults alone.
    void EnsureTranscendenceDefaults();

    // Adds to `target` every positive level of `source` it does not hold yet, then sorts it ascending.
    static void MergeLevels(std::vector<std::int32_t>& target, const std::vector<std::int32_t>& source);
    // A new list of the entries normalised, merged per mission id and sorted by it.
    static std::vector<MissionProgressSaveData> NormalizeMissionProgress(
        std::vector<MissionProgressSaveData> entries);

    // Being constexpr, the list can be indexed at compile time, which is how the statistics step
    // checks its positions without any cost at run time. It reads and writes no record itself; a
    // caller applies the member pointers to one, as in save.*field.member.
    static constexpr auto Fields() {
        using Engine::Field;
        using Self = PlayerSaveData;
        // A new member needs an entry here too, at the place matching its declaration. The name
        // and the pointer are written separately, so keep them the same: a pointer to another
        // member of the same type would also compile and would tie the key to the wrong value.
        return Engine::RecordFields(
            Field("velmoBuildSchemaVersion", &Self::velmoBuildSchemaVersion),
            Field("accountId", &Self::accountId), Field("accountCreated", &Self::accountCreated),
            Field("playerName", &Self::playerName), Field("playerLevel", &Self::playerLevel),
            Field("playerExperience", &Self::playerExperience), Field("gold", &Self::gold),
            Field("baseMaxHealth", &Self::baseMaxHealth),
            Field("totalPlayTimeSeconds", &Self::totalPlayTimeSeconds),
            Field("characterCreated", &Self::characterCreated), Field("classId", &Self::classId),
            Field("className", &Self::className), Field("originBuilding", &Self::originBuilding),
            Field("dodgeAttribute", &Self::dodgeAttribute),
            Field("counterAttackAttribute", &Self::counterAttackAttribute),
            Field("autoDodgeEnabled", &Self::autoDodgeEnabled),
            Field("autoBattleEnabled", &Self::autoBattleEnabled),
            Field("riftSpeedMultiplier", &Self::riftSpeedMultiplier),
            Field("metaProgressionV16Migrated", &Self::metaProgressionV16Migrated),
            Field("battlePoints", &Self::battlePoints), Field("slotTickets", &Self::slotTickets),
            Field("soulEssence", &Self::soulEssence), Field("skillFragments", &Self::skillFragments),
            Field("slotSpinsSinceSoulEssence", &Self::slotSpinsSinceSoulEssence),
            Field("slotHistory", &Self::slotHistory), Field("battlePassSeasons", &Self::battlePassSeasons),
            Field("characterSkillUpgrades", &Self::characterSkillUpgrades), Field("d4Count", &Self::d4Count),
            Field("d20Count", &Self::d20Count), Field("guaranteedDamage", &Self::guaranteedDamage),
            Field("purchasedD4Count", &Self::purchasedD4Count),
            Field("d20SacrificeUnlocked", &Self::d20SacrificeUnlocked), Field("inventory", &Self::inventory),
            Field("equippedItems", &Self::equippedItems), Field("runsStarted", &Self::runsStarted),
            Field("runsFinished", &Self::runsFinished), Field("runsWon", &Self::runsWon),
            Field("deaths", &Self::deaths), Field("highestPowerLevel", &Self::highestPowerLevel),
            Field("bestRunLevel", &Self::bestRunLevel), Field("enemiesDefeated", &Self::enemiesDefeated),
            Field("naturalOnes", &Self::naturalOnes), Field("naturalTwenties", &Self::naturalTwenties),
            Field("totalDamageDealt", &Self::totalDamageDealt),
            Field("totalDamageTaken", &Self::totalDamageTaken), Field("itemsFound", &Self::itemsFound),
            Field("goldEarned", &Self::goldEarned), Field("potionsUsed", &Self::potionsUsed),
            Field("potionsEarned", &Self::potionsEarned), Field("dodgeAttempts", &Self::dodgeAttempts),
            Field("successfulDodges", &Self::successfulDodges),
            Field("counterAttackAttempts", &Self::counterAttackAttempts),
            Field("successfulCounterAttacks", &Self::successfulCounterAttacks),
            Field("bossesDefeated", &Self::bossesDefeated),
            Field("barrierLayersBroken", &Self::barrierLayersBroken),
            Field("totalRunXpEarned", &Self::totalRunXpEarned),
            Field("totalPermanentXpEarnedInRifts", &Self::totalPermanentXpEarnedInRifts),
            Field("totalBattlePointsEarned", &Self::totalBattlePointsEarned),
            Field("totalBattlePointsSpent", &Self::totalBattlePointsSpent),
            Field("totalBattlePassXpEarned", &Self::totalBattlePassXpEarned),
            Field("battlePassBasicRewardsClaimed", &Self::battlePassBasicRewardsClaimed),
            Field("battlePassAdvancedRewardsClaimed", &Self::battlePassAdvancedRewardsClaimed),
            Field("goldSpentOnSlotTickets", &Self::goldSpentOnSlotTickets),
            Field("slotTicketsPurchased", &Self::slotTicketsPurchased),
            Field("slotTicketsUsed", &Self::slotTicketsUsed), Field("totalSlotSpins", &Self::totalSlotSpins),
            Field("totalSlotJackpots", &Self::totalSlotJackpots),
            Field("slotPotionsWon", &Self::slotPotionsWon),
            Field("slotSoulEssenceWon", &Self::slotSoulEssenceWon),
            Field("slotSkillFragmentsWon", &Self::slotSkillFragmentsWon),
            Field("soulEssenceSpent", &Self::soulEssenceSpent), Field("gachaRolls", &Self::gachaRolls),
            Field("charactersUnlockedByGacha", &Self::charactersUnlockedByGacha),
            Field("skillFragmentsSpent", &Self::skillFragmentsSpent),
            Field("dodgeUpgradesPurchased", &Self::dodgeUpgradesPurchased),
            Field("counterAttackUpgradesPurchased", &Self::counterAttackUpgradesPurchased),
            Field("lastRiftRun", &Self::lastRiftRun), Field("ownedCharacterIds", &Self::ownedCharacterIds),
            Field("activeCharacterId", &Self::activeCharacterId), Field("missionLevel", &Self::missionLevel),
            Field("missionLevelExperience", &Self::missionLevelExperience),
            Field("totalMissionExperienceEarned", &Self::totalMissionExperienceEarned),
            Field("dailyMissionPeriodKey", &Self::dailyMissionPeriodKey),
            Field("weeklyMissionPeriodKey", &Self::weeklyMissionPeriodKey),
            Field("monthlyMissionPeriodKey", &Self::monthlyMissionPeriodKey),
            Field("storyMissionProgress", &Self::storyMissionProgress),
            Field("dailyMissionProgress", &Self::dailyMissionProgress),
            Field("weeklyMissionProgress", &Self::weeklyMissionProgress),
            Field("monthlyMissionProgress", &Self::monthlyMissionProgress),
            Field("missionsClaimed", &Self::missionsClaimed),
            Field("storyMissionsClaimed", &Self::storyMissionsClaimed),
            Field("dailyMissionsClaimed", &Self::dailyMissionsClaimed),
            Field("weeklyMissionsClaimed", &Self::weeklyMissionsClaimed),
            Field("monthlyMissionsClaimed", &Self::monthlyMissionsClaimed),
            Field("transcendencePoints", &Self::transcendencePoints),
            Field("totalTranscendencePointsEarned", &Self::totalTranscendencePointsEarned),
            Field("transcendenceSkills", &Self::transcendenceSkills),
            Field("jumpLostPermanentHealth", &Self::jumpLostPermanentHealth),
            Field("jumpHealthPenaltyRemainder", &Self::jumpHealthPenaltyRemainder),
            Field("v20SettingsVersion", &Self::v20SettingsVersion),
            Field("v20AutoStopAtPowerEnabled", &Self::v20AutoStopAtPowerEnabled),
            Field("v20AutoStopPowerLevel", &Self::v20AutoStopPowerLevel),
            Field("v20AutoStopBeforeBoss", &Self::v20AutoStopBeforeBoss),
            Field("v20AutoStopAfterBoss", &Self::v20AutoStopAfterBoss),
            Field("v20AutoPotionThresholdPercent", &Self::v20AutoPotionThresholdPercent),
            Field("v20AutoPotionReserve", &Self::v20AutoPotionReserve),
            Field("v20AutoStopLowHealthEnabled", &Self::v20AutoStopLowHealthEnabled),
            Field("v20AutoStopLowHealthPercent", &Self::v20AutoStopLowHealthPercent),
            Field("v20AutoStopIfNoPotions", &Self::v20AutoStopIfNoPotions),
            Field("v20AutoContinueFloors", &Self::v20AutoContinueFloors),
            Field("v20AutoStopOnNaturalTwenty", &Self::v20AutoStopOnNaturalTwenty),
            Field("v20AutoStopOnBossBarrierBreak", &Self::v20AutoStopOnBossBarrierBreak),
            Field("v20AutoStopOnNewDptRecord", &Self::v20AutoStopOnNewDptRecord),
            Field("v20VfxPreset", &Self::v20VfxPreset), Field("v20SfxVolume", &Self::v20SfxVolume),
            Field("v20BestDamagePerTurn", &Self::v20BestDamagePerTurn),
            Field("v20BestVisualCombo", &Self::v20BestVisualCombo),
            Field("v26SelectedRiftId", &Self::v26SelectedRiftId),
            Field("v26SelectedTorment", &Self::v26SelectedTorment));
    }
};

}  // namespace Velmo::Save
