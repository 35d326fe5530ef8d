#pragma once

// The engine of a rift run, on the rift screen's root object. It starts a run when the lobby enters a
// rift, climbs power level after power level (each floor one or more enemies fought one at a time), plays
// the player's rolls and potions and the enemy's turns in timed routines, credits every kill to the player
// at once, writes the run's checkpoint into PlayerData after nearly every step, and ends the run by
// victory, death or abandon before handing the screen back to the lobby. The automatic battle, the turn
// statistics and the jump fast-forward belong to it as well.
//
// One face, one source file per feature: the settings and scene references (rift_references.cpp), the
// run's lifecycle (rift_run.cpp), what the screen reads of it (rift_readouts.cpp), the player's turn
// (rift_turns.cpp), the enemy's (rift_enemy_turn.cpp), enemy generation (rift_enemies.cpp), kill rewards
// (rift_rewards.cpp), the automatic battle and turn statistics (rift_auto_battle.cpp), the jump
// (rift_jump.cpp), and the rift's choice, backdrop and music (rift_selection.cpp).
//
// Every routine of the run re-checks that the run is active after each of its waits and ends quietly when
// it is not. Waits are combat-seconds: real seconds divided by the combat speed, never below 0.01 s.
// Run totals saturate: the run's sums never wrap, however large a hit or a reward.
//
// Scene references are held weakly and looked up when unset (the screen, the flow and the lobby by their
// interfaces). Without a combat screen every notice is skipped and the two waited animations become waits
// of the same length, so a run plays the same with or without a window.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/lifetime.h"
#include "engine/core/vector.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/sprite_renderer.h"
#include "game/definitions/definition_ref.h"
#include "game/definitions/enemy_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/item_database.h"
#include "game/definitions/loot_table_data.h"
#include "game/definitions/rift_balance_config.h"
#include "game/definitions/rift_definition.h"
#include "game/definitions/rpg_effect.h"
#include "game/rift/rift_combat_phase.h"
#include "game/rift/rift_dice_roll.h"
#include "game/rift/rift_enemy_combatant.h"
#include "game/rift/rift_player_combatant.h"
#include "game/rift/rift_player_effects.h"

namespace Velmo::Player {
class PlayerData;
}

namespace Velmo::Combat {

class RiftCombatScreen;
class RiftScreenFlow;
class RiftLobby;

class RiftCombatManager : public Engine::Component {
public:
    static constexpr std::int32_t JumpSafetyLimit = 50000;
    // One frame is let pass after this many jumped enemies.
    static constexpr std::int32_t JumpKillsPerFrame = 80;

    // Pacing in combat-seconds and the rule settings the scene sets; each is held to its bound.
    struct Settings {
        float actionDelay = 0.65f;              // >= 0.05
        float diceRollDuration = 0.85f;         // >= 0.1
        float afterPlayerHitDelay = 0.85f;      // >= 0.05
        float enemyWindupDelay = 0.65f;         // >= 0.05
        float afterEnemyHitDelay = 0.85f;       // >= 0.05
        float dodgeDamageThreshold = 0.10f;     // 0.01..1
        float attributeRollDuration = 0.65f;    // >= 0.05
        float counterAttackDelay = 0.45f;       // >= 0.05
        float autoPotionThreshold = 0.25f;      // 0.05..0.95
        float potionHealPercent = 0.70f;        // 0.05..1
        float autoBattleDecisionDelay = 0.32f;  // >= 0.05
        float v22ExtraTormentDamage = 1.15f;    // 1..2
        // Starts a run one frame after the component is enabled.
        bool autoStartWhenEnabled = false;
    };

    RiftCombatManager();
    explicit RiftCombatManager(Settings settings);
    ~RiftCombatManager() override;

    // ---- Scene references (rift_references.cpp; the scene sets them, unset ones are looked up)

    void SetPlayerCombatant(RiftPlayerCombatant* combatant);
    void SetEnemyCombatant(RiftEnemyCombatant* combatant);
    void SetCombatScreen(RiftCombatScreen* screen);
    void SetScreenFlow(RiftScreenFlow* flow);
    void SetCityObject(Engine::GameObject* object);
    void SetArenaObject(Engine::GameObject* object);
    void SetPlayerData(Player::PlayerData* player);
    void SetArenaBackground(Engine::SpriteRenderer* renderer);
    void SetMusicSource(Engine::AudioSource* source);
    // Content: it must outlive the manager.
    void SetBalanceConfig(const RPG::RiftBalanceConfig* balance) { balanceConfig_ = balance; }
    void SetItemDatabase(const RPG::ItemDatabase* items);
    void SetEnemySprites(std::vector<Engine::AssetPath> sprites) { enemySprites_ = std::move(sprites); }
    void SetEnemyDefinitions(const std::vector<const RPG::EnemyData*>& enemies);
    void SetDefaultLootTable(const RPG::LootTableData* table) { defaultLootTable_ = table; }
    void SetHealingPotion(const RPG::ItemData* potion) { healingPotion_ = potion; }

    // Fills every unset reference; set ones are never replaced.
    void ResolveReferences();

    // ---- The run (rift_run.cpp)

    // Shows the rift screen and starts a run; nothing while a run is active.
    void EnterRift();
    // Starts a run at power level 1 in the rift taken over from the pending choice.
    void StartRun();
    // Records an abandoned run once and returns to the lobby at once; nothing during a jump.
    void AbandonRun();
    // Leaves the rift for the lobby; nothing during a jump.
    void ReturnToCity();
    // Only in FloorCleared: the next power level begins.
    void ContinueToNextFloor();
    // Base health plus the flat health effects less what jumps took; at least 1.
    std::int32_t GetCalculatedPlayerMaxHealth() const;
    // The balance record's final power level; 0 (no end) without one.
    std::int32_t GetFinalPowerLevel() const;
    float GetBarrierDamageReduction() const;

    // ---- What the screen reads (rift_readouts.cpp, and the inline ones here)

    // A rift is active whose omens the active hero does not all support.
    bool IsOmenIncompatibleV26() const;

    RiftCombatPhase Phase() const { return phase_; }
    bool RunActive() const { return runActive_; }
    std::int32_t PowerLevel() const { return powerLevel_; }
    std::int32_t RunLevel() const { return runLevel_; }
    std::int32_t RunExperience() const { return runExperience_; }
    std::int32_t RunExperienceRequired() const { return GetRunXpRequired(runLevel_); }
    std::int32_t EnemiesRemainingInFloor() const { return enemiesRemainingInFloor_; }
    std::int32_t EnemiesTotalInFloor() const { return enemiesTotalInFloor_; }
    const std::string& CombatLog() const { return combatLog_; }
    const std::string& RollResultText() const { return rollResultText_; }
    std::int32_t RunGoldEarned() const { return runGoldEarned_; }
    std::int32_t RunEnemiesDefeated() const { return runEnemiesDefeated_; }
    std::int32_t RunPotionsEarned() const { return runPotionsEarned_; }
    std::int32_t RunNaturalTwenties() const { return runNaturalTwenties_; }
    std::int32_t RunSuccessfulDodges() const { return runSuccessfulDodges_; }
    std::int32_t RunSuccessfulCounterAttacks() const { return runSuccessfulCounterAttacks_; }
    std::int32_t RunBarrierLayersBroken() const { return runBarrierLayersBroken_; }
    const Rifts::RiftDefinition* ActiveRiftV26() const { return activeRiftV26_.Get(); }
    std::int32_t ActiveTormentV26() const { return activeTormentV26_; }
    std::int64_t RiftAAAReadOnlyDamageDealt() const { return runDamageDealt_; }
    RiftPlayerCombatant* RiftPresentationFighter() const { return playerCombatant_.Get(); }
    Player::PlayerData* RiftPresentationPlayerData() const { return playerData_.Get(); }
    RiftCombatScreen* RiftPresentationUI() const { return combatUI_.Get(); }

    std::int32_t DodgeAttribute() const;
    std::int32_t CounterAttackAttribute() const;
    bool AutoDodgeEnabled() const;
    bool AutoBattleEnabled() const;
    std::int32_t CombatSpeedMultiplier() const;
    float PotionHealPercent() const;
    float AutoPotionThreshold() const;
    std::int32_t PotionCount() const;
    std::int32_t GuaranteedDamage() const;
    std::int32_t CurrentD4Count() const;
    std::int32_t CurrentD20Count() const;
    bool EnemyIsBoss() const;
    std::int32_t EnemyBarrierLayers() const;
    std::int32_t EnemyMaxBarrierLayers() const;
    std::int32_t EnemyBarrierDamageReductionPercent() const;
    std::int32_t PlayerCurrentHealth() const;
    std::int32_t PlayerMaxHealth() const;
    std::int32_t PlayerShield() const;
    std::int32_t EnemyCurrentHealth() const;
    std::int32_t EnemyMaxHealth() const;
    std::string EnemyDisplayName() const;
    // Where damage popups over a fighter start, in world units: the top centre of its picture raised by
    // 0.25 when the picture's size is known, else 1.25 above the fighter; the origin without the fighter.
    Engine::Vector3 PlayerDamageWorldPosition() const;
    Engine::Vector3 EnemyDamageWorldPosition() const;

    // ---- Turns (rift_turns.cpp)

    // Starts the roll only in the player's turn against a live enemy, outside a jump; the phase is
    // ResolvingPlayerTurn when it returns.
    void RollDice();
    void UsePotion();
    // A real-time wait of the combat-seconds at the current speed.
    Engine::WaitSeconds WaitForCombatSeconds(float seconds) const;
    float GetPassiveEffectAmount(RPG::RPGEffectType type) const;
    void TriggerHealEffects(RPG::RPGEffectType type, std::int32_t triggerCount);

    // ---- Enemy generation (rift_enemies.cpp); P is the power level

    bool IsBossFloor(std::int32_t powerLevel) const;
    std::int32_t GetEnemiesPerFloor(std::int32_t powerLevel) const;
    std::int32_t GetBossEnemiesPerFloor() const;
    std::int32_t GetBarrierLayersForPowerLevel(std::int32_t powerLevel, bool boss) const;
    float GetBossDamageMultiplier() const;
    float GetBossXpMultiplier() const;
    float GetBossGoldMultiplier() const;
    std::int32_t GetEnemyHealth(std::int32_t powerLevel, float multiplier) const;
    RPG::EnemyDamageRange GetEnemyDamageRange(std::int32_t powerLevel, float multiplier) const;
    std::int32_t GetEnemyXp(std::int32_t powerLevel, float multiplier) const;
    std::int32_t GetEnemyGold(std::int32_t powerLevel, float multiplier) const;
    // The torment tier's scaling of the active rift; unchanged without one or at tier I.
    std::int32_t ScaleEnemyHealthV21(std::int32_t health) const;
    std::int32_t ScaleEnemyStatV26(std::int32_t value, bool allowZero) const;
    std::int32_t ScaleEnemyRewardV26(std::int32_t reward) const;
    // Configures the floor's next enemy and gives the player the turn.
    void SpawnNextEnemy();
    std::int32_t CurrentEnemyXpReward() const { return currentEnemyXpReward_; }
    std::int32_t CurrentEnemyGoldReward() const { return currentEnemyGoldReward_; }

    // ---- Kill rewards (rift_rewards.cpp)

    // Credits the current enemy: run and permanent experience, gold, a potion, loot and the counters.
    void AwardEnemyRewards();
    // Answers the run levels gained.
    std::int32_t AddRunExperience(std::int32_t amount);
    std::int32_t GetRunXpRequired(std::int32_t runLevel) const;
    float GetPermanentXpRatio() const;
    const RPG::ItemData* RollLoot() const;
    // current + amount held at 2147483647; current itself for an amount of 0 or less.
    static std::int32_t SafeRunCounterAddV26(std::int32_t current, std::int32_t amount);

    // ---- Automatic battle and turn statistics (rift_auto_battle.cpp)

    void ToggleAutoDodge();
    void ToggleAutoBattle();
    void CycleCombatSpeed();
    void SetV20AutoConfigurationOpen(bool open);
    // Switches the automatic battle off and tells why; answers the reason shown.
    std::string StopAutoBattleV20(std::string_view reason);
    void ScheduleAutoBattleFlow();
    void CancelAutoBattleRoutine();
    float AutoPotionThresholdV20() const;
    std::int32_t AutoPotionReserveV20() const;
    bool AutoContinueFloorsV20() const;
    bool AutoConfigurationOpenV20() const { return v20AutoConfigurationOpen_; }
    std::int32_t CurrentDamagePerTurnV20() const;
    std::int32_t BestDamagePerTurnRunV20() const;
    std::int32_t BestDamagePerTurnAllTimeV20() const;
    std::int32_t AverageDamagePerTurnV20() const;
    std::int32_t VisualComboV20() const;
    std::int32_t CriticalChainV20() const;
    std::string GetV20AutoSummary() const;

    // ---- Jump (rift_jump.cpp)

    bool JumpActive() const { return jumpActive_; }
    bool CanJumpToHard() const;
    float JumpRetention() const;
    std::int32_t JumpCurrentEffectiveDamage() const;
    void JumpToHard();

    // ---- Rift choice (rift_selection.cpp)

    // Stores the rift and tier for the next run; false when a run is active, there is no rift or player,
    // or the player's level allows neither.
    bool ConfigureNextRiftV26(const Rifts::RiftDefinition* definition, std::int32_t torment);
    std::int32_t PendingTormentV26() const { return pendingTormentV26_; }
    Engine::AudioSource* MusicSourceV26() const { return v26MusicSource_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Run (rift_run.cpp)
    void BeginFloor();
    void HandleFloorCleared();
    void EndRun(bool victory, bool died, std::string_view message);
    void RefreshUI();
    void SaveRiftCheckpoint(bool completed, bool victory, bool died, bool abandoned);
    void ConfigurePlayerForRun();
    void ResetRunTotals();
    Engine::Routine ReturnAfterDelay();
    Engine::Routine StartRunNextFrame();
    RiftPlayerEffects& Effects() const;

    // Turns (rift_turns.cpp; the enemy's turn and the counter-attack in rift_enemy_turn.cpp)
    Engine::Routine RollDiceRoutine();
    Engine::Routine EnemyTurnAfterDelay();
    Engine::Routine PerformCounterAttack();
    // The screen's animation, or a wait of the same length without a screen.
    Engine::Routine DiceAnimation(std::vector<std::int32_t> d20, std::vector<std::int32_t> d4,
                                  float duration);
    Engine::Routine AttributeAnimation(std::string title, std::int32_t roll, std::int32_t attribute,
                                       bool success, float duration);
    bool EnemyAlive() const;
    // The potion, answering whether one was drunk.
    bool TryUsePotion();
    // The dice of the player's roll (1) or the counter-attack (2), with the natural 1s and 20s registered.
    RiftDiceOutcome RollPlayerDice(float damageMultiplier, bool playerRoll);
    void RegisterNaturalOne();
    void RegisterNaturalTwenty();
    void RegisterBarrierLayersBroken(std::int32_t amount);
    void RegisterDamageDealt(std::int32_t amount);
    // Breaks up to the layers the dice broke on the real enemy and tells the screen; answers how many.
    std::int32_t ApplyBarrierBreaks(std::int32_t barrierBreakCount);

    // Enemy generation (rift_enemies.cpp)
    const RPG::RiftBalanceConfig& Balance() const;
    // The active rift's enemy templates when it holds any, else the manager's own: never a mix.
    const std::vector<RPG::DefinitionRef<RPG::EnemyData>>& GetEnemyPoolV26() const;
    // The active rift's fallback pictures when it holds any, else the manager's own.
    const std::vector<Engine::AssetPath>& GetEnemySpritesV26() const;
    const RPG::EnemyData* PickEnemyDefinition(bool bossRequired) const;
    Engine::AssetPath PickEnemySprite() const;
    bool TormentActive() const;

    // Kill rewards (rift_rewards.cpp)
    Engine::Routine ResolveDefeatedEnemyAfterDelay();

    // Automatic battle (rift_auto_battle.cpp)
    Engine::Routine AutoBattleFlowRoutine();
    std::string EvaluateV20AutoStopAtFloorStart(bool bossFloor);
    bool EvaluateV20AutoStopBeforeDecision();
    void NotifyV20PowerReached(std::int32_t powerLevel, bool bossFloor);
    void RegisterV20PlayerTurnPerformance(std::int32_t actualDamage, std::int32_t visualHitCount,
                                          std::int32_t naturalTwentyCount, std::int32_t barrierLayersBroken,
                                          bool enemyKilled);
    void NotifyV20EnemyDefeated(bool boss, std::int32_t runLevelsGained, std::int32_t permanentLevelsGained,
                                std::int32_t oldLevel, std::int32_t newLevel);
    void ResetV20RunState();
    float PlayerHealthFraction() const;

    // Jump (rift_jump.cpp)
    Engine::Routine JumpToHardRoutine();
    void ApplyJumpMaxHealth();

    // Rift choice (rift_selection.cpp)
    void PrepareRiftV26Start();
    void OnRiftV26FloorStarted();
    void UpdateRiftV26Background();
    void UpdateRiftV26Music();
    void StopRiftV26Presentation();
    float RiftMusicVolume() const;

    // Scene references, in the scene's order.
    Engine::Weak<RiftPlayerCombatant> playerCombatant_;
    Engine::Weak<RiftEnemyCombatant> enemyCombatant_;
    Engine::Weak<RiftCombatScreen> combatUI_;
    Engine::Weak<RiftScreenFlow> gameFlow_;
    Engine::Weak<Engine::GameObject> cityObject_;
    Engine::Weak<Engine::GameObject> arenaObject_;
    const RPG::RiftBalanceConfig* balanceConfig_ = nullptr;
    const RPG::ItemDatabase* itemDatabase_ = nullptr;
    std::vector<Engine::AssetPath> enemySprites_;
    std::vector<RPG::DefinitionRef<RPG::EnemyData>> enemyDefinitions_;
    const RPG::LootTableData* defaultLootTable_ = nullptr;
    RPG::DefinitionRef<RPG::ItemData> healingPotion_;
    bool autoStartWhenEnabled_ = false;

    // Pacing and rule settings.
    float actionDelay_;
    float diceRollDuration_;
    float afterPlayerHitDelay_;
    float enemyWindupDelay_;
    float afterEnemyHitDelay_;
    float dodgeDamageThreshold_;
    float attributeRollDuration_;
    float counterAttackDelay_;
    float autoPotionThreshold_;
    float potionHealPercent_;
    float autoBattleDecisionDelay_;

    // Run state and the later settings.
    Engine::Weak<Player::PlayerData> playerData_;
    RiftCombatPhase phase_ = RiftCombatPhase::Inactive;
    bool runActive_ = false;
    bool runResultRegistered_ = false;
    Engine::RoutineHandle autoBattleRoutine_;
    std::int32_t powerLevel_ = 1;
    std::int32_t runLevel_ = 1;
    std::int32_t runExperience_ = 0;
    std::int32_t enemiesRemainingInFloor_ = 0;
    std::int32_t enemiesTotalInFloor_ = 0;
    std::int32_t rerollsRemainingThisBattle_ = 0;
    std::int32_t currentEnemyXpReward_ = 0;
    std::int32_t currentEnemyGoldReward_ = 0;
    std::int32_t runXpEarnedTotal_ = 0;
    std::int32_t runGoldEarned_ = 0;
    std::int32_t runPermanentXpEarned_ = 0;
    std::int32_t runBattlePointsEarned_ = 0;
    std::int32_t runBattlePassXpEarned_ = 0;
    std::int32_t runEnemiesDefeated_ = 0;
    std::int32_t runItemsFound_ = 0;
    std::int32_t runPotionsUsed_ = 0;
    std::int32_t runPotionsEarned_ = 0;
    std::int32_t runNaturalOnes_ = 0;
    std::int32_t runNaturalTwenties_ = 0;
    std::int64_t runDamageDealt_ = 0;
    std::int64_t runDamageTaken_ = 0;
    std::int32_t runDodgeAttempts_ = 0;
    std::int32_t runSuccessfulDodges_ = 0;
    std::int32_t runCounterAttackAttempts_ = 0;
    std::int32_t runSuccessfulCounterAttacks_ = 0;
    std::int32_t runBossesDefeated_ = 0;
    std::int32_t runBarrierLayersBroken_ = 0;
    std::string combatLog_ = "A Fenda aguarda.";
    std::string rollResultText_;
    bool jumpActive_ = false;
    std::int32_t v20CurrentDamagePerTurn_ = 0;
    std::int32_t v20BestDamagePerTurnRun_ = 0;
    std::int64_t v20TotalDamageAcrossTurns_ = 0;
    std::int32_t v20MeasuredPlayerTurns_ = 0;
    std::int32_t v20VisualCombo_ = 0;
    std::int32_t v20CriticalChain_ = 0;
    std::int32_t v20LastComboMilestone_ = 0;
    std::int32_t v20LastCriticalMilestone_ = 0;
    bool v20AutoConfigurationOpen_ = false;
    Engine::Weak<Engine::SpriteRenderer> v26ArenaBackground_;
    Engine::Weak<Engine::AudioSource> v26MusicSource_;
    RPG::DefinitionRef<Rifts::RiftDefinition> pendingRiftV26_;
    RPG::DefinitionRef<Rifts::RiftDefinition> activeRiftV26_;
    std::int32_t pendingTormentV26_ = 1;
    std::int32_t activeTormentV26_ = 1;
    float v22ExtraTormentDamage_;
    std::string v26OriginalBackground_;
    bool v26BackgroundCaptured_ = false;

    // The return pending after a run's end; a return made earlier takes its place.
    Engine::RoutineHandle returnRoutine_;

    // The player's build, read through the player state and the catalogue in use.
    mutable std::unique_ptr<RiftPlayerEffects> effects_;
    mutable Engine::Weak<const Player::PlayerData> effectsPlayer_;
    mutable const RPG::ItemDatabase* effectsItems_ = nullptr;
};

}  // namespace Velmo::Combat
