#pragma once

// The live state of the signed-in account: every progression and economy value the game changes while it
// runs, on one component of the scene reached through PlayerData::Instance(). It loads the account's save
// document, counts play time, saves on a timer and on every change that matters, and forgets the account
// at sign-out. Every document it writes is a complete new one built from the live state and goes through
// SaveSystem::Save.
//
// The class keeps one face; its rules live in one source file per feature (core, heroes, inventory,
// settings, statistics, transcendence, wallet, missions, battle pass and slots).
//
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/item_data.h"
#include "game/definitions/item_kinds.h"
#include "game/definitions/meta_reward.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_category.h"
#include "game/definitions/mission_definition.h"
#include "game/definitions/mission_objective_type.h"
#include "game/definitions/player_rank_definition.h"
#include "game/definitions/player_rank_tier.h"
#include "game/definitions/reward_bundle.h"
#include "game/definitions/rpg_effect.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/definitions/slot_spin_result.h"
#include "game/player/player_statistics.h"
#include "game/save/player_save_data.h"

namespace Velmo::Player {

// Combat effects intensity.
enum class RiftVfxPreset : std::int32_t { Reduced = 0, Normal = 1, Intense = 2, Insane = 3 };

class PlayerData : public Engine::Component {
public:
    static constexpr std::int32_t D4LevelCost = 4;
    static constexpr std::int32_t HealthPerLevelUp = 10;
    static constexpr std::int32_t DefaultD4BattlePointCost = 1000;
    static constexpr std::int32_t GachaSoulEssenceCost = 100;
    static constexpr std::int32_t DefaultSkillAttributeCap = 95;

    // What the scene sets on the component.
    struct Settings {
        float autoSaveInterval = 30.0f;  // below 5 counts as 5
        bool autoLoadSingleSaveOnAwake = true;
        std::int32_t d4BattlePointCost = DefaultD4BattlePointCost;
        std::int32_t skillAttributeCap = DefaultSkillAttributeCap;
        // The designers' ranks; without them the built-in table applies.
        const RPG::PlayerRankDefinition* playerRankDefinition = nullptr;
    };

    PlayerData();
    explicit PlayerData(Settings settings);
    ~PlayerData() override;

    // The one live player state, or nullptr.
    static PlayerData* Instance();

    // ---- Account, level, play time and saving (player_data_core.cpp, player_data_save_document.cpp)

    const std::string& AccountId() const { return accountId_; }
    const std::string& PlayerName() const { return playerName_; }
    std::int32_t PlayerLevel() const { return playerLevel_; }
    std::int32_t PlayerExperience() const { return playerExperience_; }
    std::int32_t Gold() const { return gold_; }
    std::int32_t BaseMaxHealth() const { return baseMaxHealth_; }
    bool AccountLoaded() const { return accountLoaded_; }
    bool HasCharacter() const;
    // The account clock and the device clock, in seconds.
    double TotalPlayTimeSeconds() const { return totalPlayTimeSeconds_; }
    double GlobalTotalPlayTimeSeconds() const { return globalTotalPlayTimeSeconds_; }

    // Loads a document into the live state; nothing for none. The caller unloads any earlier account
    // first.
    void LoadFromSave(std::optional<Save::PlayerSaveData> save);
    // Builds a complete new document and saves it; without a loaded account only the play time is stored.
    bool SaveCurrentData();
    // Saves (or stores the play time), then forgets the account and resets both play-time clocks.
    void UnloadAccount(bool saveBeforeUnload);
    void ClearSelectedClass();

    // 100 + 75 per level above the first, held at the 32-bit maximum.
    std::int32_t GetExperienceRequiredForNextLevel() const;
    // Adds experience and levels up while it covers the requirement; answers the levels gained.
    std::int32_t AddPlayerExperienceOnly(std::int32_t amount, bool saveAtOnce);
    // What a rift pays permanently: the amount as battle points, pass experience and player experience.
    // Answers the levels gained; never saves.
    std::int32_t AddPermanentExperience(std::int32_t amount);

    std::string GetFormattedPlayTime() const;
    // "mm:ss" below an hour, "hh:mm:ss" with the whole hours from one on; negative counts as 0.
    static std::string FormatPlayTime(double seconds);
    static std::string NormalizeId(std::string_view text);

    // ---- Heroes, attributes and speed (player_data_heroes.cpp)

    // The bound definition of the active hero; nullptr when none is bound or it has been withdrawn.
    const UI::CharacterClassData* SelectedClass() const { return selectedClass_.Get(); }
    const std::string& SelectedClassId() const { return selectedClassId_; }
    const std::string& SelectedClassName() const { return selectedClassName_; }
    const std::string& SelectedOriginBuilding() const { return selectedOriginBuilding_; }
    const std::string& ActiveCharacterId() const { return activeCharacterId_; }
    std::span<const std::string> OwnedCharacterIds() const { return ownedCharacterIds_; }
    // Stored value plus the transcendence level of "dodge" / "counter", within 1..100.
    std::int32_t DodgeAttribute() const;
    std::int32_t CounterAttackAttribute() const;
    bool AutoDodgeEnabled() const { return autoDodgeEnabled_; }
    bool AutoBattleEnabled() const { return autoBattleEnabled_; }
    std::int32_t RiftSpeedMultiplier() const;
    std::int32_t ServerUnlockedSpeedCeiling() const { return serverSpeedCeiling_; }
    std::int32_t SkillAttributeCap() const;
    std::int32_t SkillFragments() const { return std::max(skillFragments_, 0); }

    bool OwnsCharacter(std::string_view characterId) const;
    bool UnlockCharacter(const UI::CharacterClassData* classData, bool makeActive, bool saveImmediately);
    bool TrySetActiveCharacter(const UI::CharacterClassData* classData, bool saveImmediately);
    bool BindCharacterDefinition(const UI::CharacterClassData* classData);
    std::string ResolveCharacterId(std::string_view explicitId) const;

    std::int32_t GetDodgeUpgradeBonus(std::string_view characterId) const;
    std::int32_t GetCounterAttackUpgradeBonus(std::string_view characterId) const;
    bool TryUpgradeDodge(std::string& message);
    bool TryUpgradeCounterAttack(std::string& message);

    void ToggleAutoDodge();
    void ToggleAutoBattle();
    void SetAutoBattleEnabled(bool enabled, bool saveImmediately);
    // One of 1, 2, 4, ..., 1024; anything else is 1.
    static std::int32_t NormalizeRiftSpeed(std::int32_t value);
    void SetRiftSpeedMultiplier(std::int32_t multiplier, bool saveImmediately);
    std::int32_t CycleRiftSpeedMultiplier();
    void SetServerSpeedCeiling(std::int32_t value);

    // ---- Inventory and equipment (player_data_inventory.cpp)

    std::span<const Save::InventoryItemSaveData> Inventory() const { return inventory_; }
    std::span<const Save::EquippedItemSaveData> EquippedItems() const { return equippedItems_; }

    std::int32_t GetItemQuantity(std::string_view itemId) const;
    void AddItem(std::string_view itemId, std::int32_t amount);
    bool RemoveItem(std::string_view itemId, std::int32_t amount);

    std::string GetEquippedItemId(RPG::EquipmentSlot slot) const;
    std::int32_t GetEquippedCount(std::string_view itemId) const;
    std::vector<std::string> GetEquippedItemIds() const;
    bool TryEquipItem(const RPG::ItemData* item, RPG::EquipmentSlot slot);
    void SetEquippedItem(RPG::EquipmentSlot slot, std::string_view itemId);
    bool Unequip(RPG::EquipmentSlot slot);

    // ---- Automatic-battle, effect and rift-selection settings (player_data_settings.cpp)

    bool V20AutoStopAtPowerEnabled() const { return v20AutoStopAtPowerEnabled_; }
    std::int32_t V20AutoStopPowerLevel() const;
    bool V20AutoStopBeforeBoss() const { return v20AutoStopBeforeBoss_; }
    bool V20AutoStopAfterBoss() const { return v20AutoStopAfterBoss_; }
    std::int32_t V20AutoPotionThresholdPercent() const;
    float V20AutoPotionThreshold01() const;
    std::int32_t V20AutoPotionReserve() const;
    bool V20AutoStopLowHealthEnabled() const { return v20AutoStopLowHealthEnabled_; }
    std::int32_t V20AutoStopLowHealthPercent() const;
    bool V20AutoStopIfNoPotions() const { return v20AutoStopIfNoPotions_; }
    bool V20AutoContinueFloors() const { return v20AutoContinueFloors_; }
    bool V20AutoStopOnNaturalTwenty() const { return v20AutoStopOnNaturalTwenty_; }
    bool V20AutoStopOnBossBarrierBreak() const { return v20AutoStopOnBossBarrierBreak_; }
    bool V20AutoStopOnNewDptRecord() const { return v20AutoStopOnNewDptRecord_; }
    RiftVfxPreset V20VfxPreset() const { return v20VfxPreset_; }
    float V20SfxVolume() const;
    std::int32_t V20BestDamagePerTurn() const;
    std::int32_t V20BestVisualCombo() const;
    const std::string& V26SelectedRiftId() const { return v26SelectedRiftId_; }
    std::int32_t V26SelectedTorment() const;

    void SetV20AutoStopAtPower(bool enabled, std::int32_t target, bool saveImmediately);
    void SetV20AutoStopBeforeBoss(bool value, bool saveImmediately);
    void SetV20AutoStopAfterBoss(bool value, bool saveImmediately);
    void SetV20AutoPotionThresholdPercent(std::int32_t value, bool saveImmediately);
    void SetV20AutoPotionReserve(std::int32_t value, bool saveImmediately);
    void SetV20AutoStopLowHealth(bool enabled, std::int32_t percent, bool saveImmediately);
    void SetV20AutoStopIfNoPotions(bool value, bool saveImmediately);
    void SetV20AutoContinueFloors(bool value, bool saveImmediately);
    void SetV20AutoStopOnNaturalTwenty(bool value, bool saveImmediately);
    void SetV20AutoStopOnBossBarrierBreak(bool value, bool saveImmediately);
    void SetV20AutoStopOnNewDptRecord(bool value, bool saveImmediately);
    // Out-of-range presets are held to Reduced..Insane.
    void SetV20VfxPreset(std::int32_t preset, bool saveImmediately);
    void SetV20SfxVolume(float value, bool saveImmediately);
    // True when the value beats the record, which then takes it.
    bool RegisterV20BestDamagePerTurn(std::int32_t value);
    bool RegisterV20BestVisualCombo(std::int32_t value);
    void SetV26RiftSelection(std::string_view id, std::int32_t torment, bool save);

    // ---- Lifetime statistics and run snapshot (player_data_statistics.cpp)

    const PlayerStatistics& Statistics() const { return statistics_; }
    const Save::RiftRunSummarySaveData& LastRiftRun() const { return lastRiftRun_; }

    void RegisterRunStarted();
    void RegisterRunFinished(bool victory, bool died);
    void RegisterEnemyDefeated();
    void RegisterBossDefeated();
    void RegisterRiftBarrierBroken(std::int32_t amount);
    void RegisterNaturalOne();
    void RegisterNaturalTwenty();
    void RegisterDamageDealt(std::int64_t amount);
    void RegisterDamageTaken(std::int64_t amount);
    void RegisterDodgeAttempt(bool success);
    void RegisterCounterAttackAttempt(bool success);
    void RegisterItemFound();
    void RegisterPotionUsed();
    void RegisterPotionEarned(std::int32_t amount);
    void RegisterPowerLevelReached(std::int32_t powerLevel);
    void RegisterRiftExperienceEarned(std::int64_t runXp, std::int64_t permanentXp);
    void UpdateRiftSnapshot(const Save::RiftRunSummarySaveData* snapshot, bool saveImmediately);
    void ResetStatistics();

    // ---- Player ranks (player_data_ranks.cpp)

    // The designers' ranks; nullptr means the built-in table. Shared content: it must outlive its use.
    const RPG::PlayerRankDefinition* RankDefinition() const { return settings_.playerRankDefinition; }
    void SetRankDefinition(const RPG::PlayerRankDefinition* definition) {
        settings_.playerRankDefinition = definition;
    }
    RPG::PlayerRankTier GetCurrentPlayerRank() const;
    // The tier of a level, never none: the designers' ranks, else the built-in table.
    RPG::PlayerRankTier GetPlayerRankForLevel(std::int32_t level) const;
    // The level at which the next tier starts; 0 when there is no higher tier.
    std::int32_t GetNextPlayerRankLevel() const;

    // ---- Transcendence skills (player_data_transcendence.cpp)

    std::int32_t TranscendencePoints() const { return std::max(transcendence_.transcendencePoints, 0); }
    std::int32_t TotalTranscendencePointsEarned() const {
        return std::max(transcendence_.totalTranscendencePointsEarned, 0);
    }
    std::int32_t JumpLostPermanentHealth() const {
        return std::max(transcendence_.jumpLostPermanentHealth, 0);
    }

    // The bought level of a skill, case ignored, within 0..its maximum; 0 for a skill not in the catalogue.
    std::int32_t GetTranscendenceLevel(std::string_view skillId) const;
    // Points for the next level; 0 for an unknown skill or one at its maximum.
    std::int32_t GetTranscendenceNextCost(std::string_view skillId) const;
    // Buys the next level with points and saves; false, changing nothing, for an unknown skill, no loaded
    // account, a skill at its maximum or too few points.
    bool TryPurchaseTranscendenceSkill(std::string_view skillId);

    std::int32_t TranscendenceGuaranteedDamage() const;
    std::int32_t TranscendenceFlatDefense() const;
    std::int32_t TranscendenceBonusHealth() const;
    bool TranscendencePotionsAreFree() const;
    // The share of permanent health a rift jump keeps: 0.5 + 0.05 per level, at most 0.9.
    float JumpAttributeRetention() const;
    // What the bought levels add to the always-active effects of that type.
    float GetTranscendencePassiveBonus(RPG::RPGEffectType type) const;
    // Books the permanent health a rift jump over that many player levels takes, carrying fractions.
    void RegisterJumpPermanentLevels(std::int32_t levelCount);

    // ---- Currencies, dice, summons and reward grants (player_data_wallet.cpp)

    std::int32_t BattlePoints() const { return std::max(battlePoints_, 0); }
    std::int32_t SlotTickets() const { return std::max(slotTickets_, 0); }
    std::int32_t SoulEssence() const { return std::max(soulEssence_, 0); }
    std::int32_t D4Count() const { return d4Count_; }
    std::int32_t D20Count() const { return d20Count_; }
    std::int32_t PurchasedD4Count() const { return purchasedD4Count_; }
    // The price of the next D4: the base grown by 10 % per D4 bought, rounded up, at most 2147483647.
    std::int32_t D4BattlePointCost() const;
    bool CanPurchaseD4() const;
    bool D20SacrificeUnlocked() const { return d20SacrificeUnlocked_ || d20Count_ >= 5; }
    // The stored flat bonus plus the transcendence fixed damage, at most 2147483647.
    std::int32_t GuaranteedDamage() const;
    // Summons the soul essence pays for.
    std::int32_t AvailableGachaRolls() const { return SoulEssence() / GachaSoulEssenceCost; }
    // Heroes won by summoning, over the account's life.
    std::int32_t CharactersUnlockedByGacha() const { return statistics_.charactersUnlockedByGacha; }

    // Gold earned counts towards the lifetime total and the gold missions; gold from selling does not.
    void AddGold(std::int32_t amount, bool countAsEarned);
    // Takes the gold when there is enough; a negative amount counts as 0.
    bool TrySpendGold(std::int32_t amount);
    void AddBattlePoints(std::int32_t amount, bool countAsEarned, bool saveImmediately);

    // The dice forge; each saves on success.
    bool TryPurchaseD4(std::int32_t ignoredLegacyPrice = 0);
    bool TryConvertFiveD4ToD20();
    // Needs six D20: the player always keeps one.
    bool TrySacrificeFiveD20ForTranscendence();

    // A summon spends first and saves together with its outcome: either the hero it unlocked was
    // registered, or the spending is refunded.
    bool TrySpendSoulEssenceForGacha(std::string& message);
    void RegisterGachaCharacterUnlocked(bool saveImmediately);
    void RefundFailedGachaSpend(bool saveImmediately);

    // Pays every reward of the bundle with its amounts multiplied; answers how many were paid. Never
    // saves: the caller saves once. With suppressMissionTracking nothing paid advances a mission.
    std::int32_t GrantRewardBundle(const RPG::RewardBundle* bundle, std::int32_t multiplier,
                                   bool suppressMissionTracking);
    // 1 when the reward was paid, 0 when there was nothing to pay. Never saves.
    std::int32_t GrantMetaReward(const RPG::MetaReward* reward, std::int32_t multiplier);

    // ---- Missions: progress, rotation, claims and mission level (player_data_missions.cpp and the
    // player_data_mission_*.cpp beside it)

    // The installed board; nullptr until the lobby installs one. The board is shared content and must not
    // change while installed.
    const RPG::MissionBoardDefinition* ActiveMissionBoard() const { return activeMissionBoard_; }
    std::int32_t MissionLevel() const { return std::max(missions_.missionLevel, 1); }
    std::int32_t MissionLevelExperience() const { return std::max(missions_.missionLevelExperience, 0); }
    std::int64_t TotalMissionExperienceEarned() const {
        return std::max<std::int64_t>(missions_.totalMissionExperienceEarned, 0);
    }
    std::int32_t MissionsClaimed() const { return std::max(missions_.missionsClaimed, 0); }
    std::int32_t StoryMissionsClaimed() const { return std::max(missions_.storyMissionsClaimed, 0); }
    std::int32_t DailyMissionsClaimed() const { return std::max(missions_.dailyMissionsClaimed, 0); }
    std::int32_t WeeklyMissionsClaimed() const { return std::max(missions_.weeklyMissionsClaimed, 0); }
    std::int32_t MonthlyMissionsClaimed() const { return std::max(missions_.monthlyMissionsClaimed, 0); }
    std::int32_t MissionLevelXpRequired() const;
    float MissionLevelProgress01() const;
    bool IsMissionTrackingSuppressed() const { return missionTrackingSuppressionDepth_ > 0; }

    void SetMissionBoardDefinition(const RPG::MissionBoardDefinition* board);
    void EnsureMissionRotations(bool saveIfChanged);
    void UpdateMissionRotationClock(float deltaTime);
    std::vector<const RPG::MissionDefinition*> GetActiveMissions(RPG::MissionCategory category);
    bool IsMissionUnlocked(const RPG::MissionDefinition* mission) const;
    bool IsMissionActive(const RPG::MissionDefinition* mission) const;
    std::int32_t GetMissionProgressValue(const RPG::MissionDefinition* mission) const;
    bool IsMissionCompleted(const RPG::MissionDefinition* mission) const;
    bool IsMissionClaimed(const RPG::MissionDefinition* mission) const;
    std::int32_t GetMissionClaimableCount(std::optional<RPG::MissionCategory> category = std::nullopt);
    std::string GetMissionResetText(RPG::MissionCategory category) const;
    bool TryClaimMission(const RPG::MissionDefinition* mission, std::string& message);
    std::int32_t ClaimAllMissionRewards(std::optional<RPG::MissionCategory> category, std::string& message);
    void ReportMissionProgress(RPG::MissionObjectiveType objective, std::int32_t amount,
                               std::string_view targetId = {}, std::int32_t absoluteValue = 0);
    std::int32_t AddMissionExperience(std::int32_t amount, bool saveImmediately);
    void PushMissionTrackingSuppression();
    void PopMissionTrackingSuppression();
    // The current entries of a category, for the lobby and for checks.
    std::span<const Save::MissionProgressSaveData> MissionProgress(RPG::MissionCategory category) const;

    // ---- Battle pass (player_data_battle_pass.cpp)

    const RPG::BattlePassDefinition* ActiveBattlePass() const { return activeBattlePass_; }
    void SetActiveBattlePassDefinition(const RPG::BattlePassDefinition* definition);
    std::string ActiveBattlePassSeasonId() const;
    std::span<const Save::BattlePassSeasonSaveData> BattlePassSeasons() const { return battlePassSeasons_; }
    void AddBattlePassExperience(std::int32_t amount, bool saveImmediately);
    std::int64_t GetBattlePassExperience() const;
    std::int32_t GetBattlePassUnlockedLevel() const;
    std::int32_t GetBattlePassXpPerLevel() const;
    std::int64_t GetBattlePassTotalXpForLevel(std::int32_t level) const;
    std::int32_t GetBattlePassXpIntoCurrentLevel() const;
    float GetBattlePassProgress01() const;
    bool IsAdvancedBattlePassUnlocked() const;
    bool IsBattlePassTierClaimed(std::int32_t level, bool advanced) const;
    bool TryClaimBattlePassTier(std::int32_t level, bool advanced, std::string& message);
    std::int32_t ClaimAllAvailableBattlePassRewards(std::string& message);
    std::int32_t GetAvailableBattlePassRepeatClaims(bool advanced) const;
    std::int32_t ClaimAvailableBattlePassRepeats(bool advanced, std::string& message);

    // ---- Slot machine (player_data_slots.cpp)

    std::int32_t SlotSpinsSinceSoulEssence() const { return std::max(slotSpinsSinceSoulEssence_, 0); }
    // The last slot results, newest first, at most 12.
    std::span<const std::string> SlotHistory() const { return slotHistory_; }
    std::int32_t GetSlotPityTarget(const RPG::SlotMachineDefinition* definition) const;
    bool TryBuySlotTickets(std::int32_t quantity, const RPG::SlotMachineDefinition* definition,
                           std::string& message);
    // Spins up to 1000 times in one request; results holds one entry per spin made, in order.
    bool TrySpinSlots(const RPG::SlotMachineDefinition* definition, std::int32_t requestedSpins,
                      std::vector<RPG::SlotSpinResult>& results, std::string& message);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Mission state, carried through loads and saves as read.
    struct MissionBlock {
        std::int32_t missionLevel = 1;
        std::int32_t missionLevelExperience = 0;
        std::int64_t totalMissionExperienceEarned = 0;
        std::string dailyMissionPeriodKey;
        std::string weeklyMissionPeriodKey;
        std::string monthlyMissionPeriodKey;
        std::vector<Save::MissionProgressSaveData> storyMissionProgress;
        std::vector<Save::MissionProgressSaveData> dailyMissionProgress;
        std::vector<Save::MissionProgressSaveData> weeklyMissionProgress;
        std::vector<Save::MissionProgressSaveData> monthlyMissionProgress;
        std::int32_t missionsClaimed = 0;
        std::int32_t storyMissionsClaimed = 0;
        std::int32_t dailyMissionsClaimed = 0;
        std::int32_t weeklyMissionsClaimed = 0;
        std::int32_t monthlyMissionsClaimed = 0;
    };
    // Transcendence points, bought levels and what rift jumps took.
    struct TranscendenceBlock {
        std::int32_t transcendencePoints = 0;
        std::int32_t totalTranscendencePointsEarned = 0;
        std::vector<Save::TranscendenceSkillLevelSave> transcendenceSkills;
        std::int32_t jumpLostPermanentHealth = 0;
        float jumpHealthPenaltyRemainder = 0.0f;
    };

    // Core
    void NormalizeRuntimeData();
    void RunAutoSaveStep();
    bool StorePlayTimeOnly();
    // SaveCurrentData when asked and an account is loaded.
    void SaveIfLoaded(bool save);
    void AddPlayTime(double seconds);

    // Heroes
    void ApplyActiveHero(const UI::CharacterClassData& classData);
    void RecalculateCombatAttributes();
    Save::CharacterSkillUpgradeSaveData* FindSkillUpgrade(std::string_view characterId);
    const Save::CharacterSkillUpgradeSaveData* FindSkillUpgrade(std::string_view characterId) const;
    bool TryUpgradeAttribute(bool dodge, std::string& message);

    // Inventory
    Save::InventoryItemSaveData* FindInventoryEntry(std::string_view itemId);
    const Save::InventoryItemSaveData* FindInventoryEntry(std::string_view itemId) const;
    void LoadInventory(const std::vector<Save::InventoryItemSaveData>& entries);
    void LoadEquipment(const std::vector<Save::EquippedItemSaveData>& entries);
    std::vector<Save::InventoryItemSaveData> CloneInventory() const;
    std::vector<Save::EquippedItemSaveData> CloneEquipment() const;

    // Settings
    void LoadV20FromSave(const Save::PlayerSaveData& save);
    void WriteV20ToSave(Save::PlayerSaveData& save) const;
    void LoadV26FromSave(const Save::PlayerSaveData& save);
    void WriteV26ToSave(Save::PlayerSaveData& save) const;

    // Statistics
    void LoadStatisticsFromSave(const Save::PlayerSaveData& save);
    void WriteStatisticsToSave(Save::PlayerSaveData& save) const;

    // Missions
    // The installed board read once: lookups and candidate lists the rules need on every event
    // (player_data_mission_index.h).
    struct MissionBoardIndex;
    void LoadMissionData(const Save::PlayerSaveData& save);
    void WriteMissionSaveData(Save::PlayerSaveData& save) const;
    void NormalizeMissionRuntimeData();
    void ResetMissionStatistics();
    // Reports an event with the active hero as its target, unless nothing could count it.
    void ReportHeroMissionProgress(RPG::MissionObjectiveType objective, std::int32_t amount,
                                   std::int32_t absoluteValue = 0);
    // The index of the installed board; nullptr without one.
    MissionBoardIndex* MissionIndex() const;
    // The list of a category; the story list for any value but the three rotating ones.
    std::vector<Save::MissionProgressSaveData>& GetMissionStateList(RPG::MissionCategory category);
    const std::vector<Save::MissionProgressSaveData>& GetMissionStateList(
        RPG::MissionCategory category) const;
    // The stored key of a rotating category; nullptr for Story.
    std::string* MissionPeriodKey(RPG::MissionCategory category);
    // The mission's entry; with createStory an unlocked story mission without one gets it.
    Save::MissionProgressSaveData* GetMissionProgressState(const RPG::MissionDefinition* mission,
                                                           bool createStory);
    const Save::MissionProgressSaveData* FindMissionState(const RPG::MissionDefinition* mission) const;
    // Renews one rotating category when its key changed; true when it did.
    bool EnsureMissionRotation(RPG::MissionCategory category, const std::string& newKey);
    void AutoClaimCompletedRotatingMissions(RPG::MissionCategory category);
    void EnsureUnlockedStoryEntries();
    // Claims the mission's entry and pays its rewards; answers the rewards paid, 0 for no open claim.
    std::int32_t GrantMissionRewards(const RPG::MissionDefinition& mission, bool saveImmediately);
    void PayMilestone(std::int32_t reachedLevel);
    // Shared, so that a rotation under way keeps its index should a payment install another board.
    std::shared_ptr<MissionBoardIndex> missionIndex_;

    // Battle pass
    // The record of the active season, normalising each record it passes; with create, a new one is
    // appended when none matches.
    Save::BattlePassSeasonSaveData* FindBattlePassSeason(bool create);
    const Save::BattlePassSeasonSaveData* FindBattlePassSeason() const;
    std::vector<Save::BattlePassSeasonSaveData> CloneBattlePassSeasons() const;
    // One tier claim, checks first; saves only when asked (claiming everything saves once at the end).
    bool ClaimBattlePassTier(std::int32_t level, bool advanced, bool saveImmediately, std::string& message);
    // Takes every repeat waiting on a track in one grant; answers how many were taken.
    std::int32_t ClaimBattlePassRepeats(bool advanced, bool saveImmediately);

    // Transcendence (its own file); the loader normalises the document's block in place first.
    void LoadTranscendenceFromSave(Save::PlayerSaveData& save);
    void WriteTranscendenceToSave(Save::PlayerSaveData& save) const;
    void ResetTranscendence();

    Settings settings_;

    // Account and level
    std::string accountId_;
    std::string playerName_;
    std::int32_t playerLevel_ = 1;
    std::int32_t playerExperience_ = 0;
    std::int32_t gold_ = 0;
    std::int32_t baseMaxHealth_ = 100;
    bool metaProgressionV16Migrated_ = true;
    bool accountLoaded_ = false;

    // Play time is counted in double: a float stops advancing by a frame's time after a few days.
    double totalPlayTimeSeconds_ = 0.0;
    double globalTotalPlayTimeSeconds_ = 0.0;
    double autoSaveTimer_ = 0.0;

    // Currencies and dice
    std::int32_t battlePoints_ = 0;
    std::int32_t slotTickets_ = 0;
    std::int32_t soulEssence_ = 0;
    std::int32_t skillFragments_ = 0;
    std::int32_t slotSpinsSinceSoulEssence_ = 0;
    std::vector<std::string> slotHistory_;
    std::vector<Save::BattlePassSeasonSaveData> battlePassSeasons_;
    std::int32_t d4Count_ = 0;
    std::int32_t d20Count_ = 1;
    std::int32_t guaranteedDamage_ = 0;
    std::int32_t purchasedD4Count_ = 0;
    bool d20SacrificeUnlocked_ = false;

    // Heroes
    RPG::DefinitionRef<UI::CharacterClassData> selectedClass_;
    std::string selectedClassId_;
    std::string selectedClassName_;
    std::string selectedOriginBuilding_;
    std::vector<std::string> ownedCharacterIds_;
    std::string activeCharacterId_;
    std::vector<Save::CharacterSkillUpgradeSaveData> characterSkillUpgrades_;
    std::int32_t dodgeAttribute_ = 40;
    std::int32_t counterAttackAttribute_ = 40;
    bool autoDodgeEnabled_ = false;
    bool autoBattleEnabled_ = false;
    std::int32_t riftSpeedMultiplier_ = 1;
    std::int32_t serverSpeedCeiling_ = 8;

    // Items
    std::vector<Save::InventoryItemSaveData> inventory_;
    std::vector<Save::EquippedItemSaveData> equippedItems_;

    // Statistics and the last run
    PlayerStatistics statistics_;
    Save::RiftRunSummarySaveData lastRiftRun_;

    // Automatic-battle and effect settings, records and the rift choice
    bool v20AutoStopAtPowerEnabled_ = false;
    std::int32_t v20AutoStopPowerLevel_ = 100;
    bool v20AutoStopBeforeBoss_ = false;
    bool v20AutoStopAfterBoss_ = false;
    std::int32_t v20AutoPotionThresholdPercent_ = 25;
    std::int32_t v20AutoPotionReserve_ = 0;
    bool v20AutoStopLowHealthEnabled_ = false;
    std::int32_t v20AutoStopLowHealthPercent_ = 15;
    bool v20AutoStopIfNoPotions_ = false;
    bool v20AutoContinueFloors_ = true;
    bool v20AutoStopOnNaturalTwenty_ = false;
    bool v20AutoStopOnBossBarrierBreak_ = false;
    bool v20AutoStopOnNewDptRecord_ = false;
    RiftVfxPreset v20VfxPreset_ = RiftVfxPreset::Intense;
    float v20SfxVolume_ = 0.85f;
    std::int32_t v20BestDamagePerTurn_ = 0;
    std::int32_t v20BestVisualCombo_ = 0;
    std::string v26SelectedRiftId_;
    std::int32_t v26SelectedTorment_ = 1;

    MissionBlock missions_;
    const RPG::MissionBoardDefinition* activeMissionBoard_ = nullptr;
    float missionRotationCheckTimer_ = 0.0f;
    std::int32_t missionTrackingSuppressionDepth_ = 0;

    const RPG::BattlePassDefinition* activeBattlePass_ = nullptr;
    // The handed-over season's id, normalised; the default season's until one is handed over.
    std::string activeSeasonId_ = "season_001";
    // Pass experience earned before the lobby handed over its season (a mission auto-claimed at load pays
    // it): it belongs to that season, not to the default one, and goes there when the season arrives.
    std::int64_t pendingBattlePassExperience_ = 0;

    TranscendenceBlock transcendence_;
};

}  // namespace Velmo::Player
