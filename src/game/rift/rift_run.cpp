// The run's lifecycle: entering the rift, the start of a run and of each floor, the floor's end, the run's
// end by victory, death or abandon, the return to the lobby, and the run's checkpoint.

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/definitions/rift_torment_config.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"
#include "game/rift/rift_lobby.h"
#include "game/rift/rift_screen_flow.h"
#include "game/save/rift_run_summary_save_data.h"

namespace Velmo::Combat {

// ---- Component lifecycle

void RiftCombatManager::Awake() { ResolveReferences(); }

void RiftCombatManager::OnEnable() {
    ResolveReferences();
    // Starting is deferred to a routine, and StartRun checks runActive_ again, so a run begun in
    // the meantime is not restarted.
    if (autoStartWhenEnabled_ && !runActive_) StartRoutine(StartRunNextFrame());
}

// Deactivating the rift's object stops every routine on it. A jump stopped that way is over: left marked as
// running, it would refuse the abandon and the return for good, and the run could never end.
void RiftCombatManager::OnDisable() { jumpActive_ = false; }

Engine::Routine RiftCombatManager::StartRunNextFrame() {
    co_await Engine::WaitFrames(1);
    StartRun();
}

// ---- Entering and starting

void RiftCombatManager::EnterRift() {
    ResolveReferences();
    // Entering during a run leaves both the run and the screens as they are.
    if (runActive_) return;
    // A screen flow switches the screens by itself. The arena and city objects are handled here
    // only when there is none.
    if (RiftScreenFlow* flow = gameFlow_.Get()) {
        flow->ShowRift();
    } else {
        if (Engine::GameObject* arena = arenaObject_.Get(); arena != nullptr && !arena->ActiveSelf()) {
            arena->SetActive(true);
        }
        if (Engine::GameObject* city = cityObject_.Get()) city->SetActive(false);
    }
    // If activating the arena enabled this manager and scheduled an automatic start, StartRun
    // stops that routine along with the others.
    StartRun();
}

// Resets the state of the last run and opens the first floor. The order matters: the run is marked
// active before BeginFloor, and the player is configured before the first checkpoint reads health.
void RiftCombatManager::StartRun() {
    ResolveReferences();
    if (runActive_) return;
    // A jump flag left set would silence RefreshUI and SaveRiftCheckpoint for the new run.
    jumpActive_ = false;
    PrepareRiftV26Start();
    // Without both combatants the start stops here, with runActive_ still false, so a later call
    // can try again.
    if (!playerCombatant_ || !enemyCombatant_) {
        Engine::Log::Error("[RiftCombatManager] Player ou Enemy Combatant não configurado.");
        return;
    }
    // Safe from inside one of these routines: the caller runs on to its next wait and ends there.
    StopAllRoutines();
    // The routine behind this handle has just been stopped, so the handle is emptied with it.
    autoBattleRoutine_ = {};

    // BeginFloor returns at once unless this is set, and the checkpoint copies it into its active
    // flag.
    runActive_ = true;
    // Lets EndRun or AbandonRun report this run's result, once.
    runResultRegistered_ = false;
    phase_ = RiftCombatPhase::Inactive;
    if (RiftCombatScreen* screen = combatUI_.Get()) {
        screen->SetVisible(true);
        screen->ResetOverlays();
    }
    ResetRunTotals();
    ResetV20RunState();
    powerLevel_ = 1;
    runLevel_ = 1;
    // Comes before ConfigurePlayerForRun, whose maximum health counts passive effects.
    Effects().Refresh();
    if (Player::PlayerData* player = playerData_.Get()) player->RegisterRunStarted();
    ConfigurePlayerForRun();
    rollResultText_ = "Prepare os dados.";
    BeginFloor();
    // Saved after BeginFloor, so the first snapshot already holds the floor's enemy counts.
    SaveRiftCheckpoint(false, false, false, false);
}

// A new run counter has to be cleared here, or it carries over into the next run; if it is to be
// saved, SaveRiftCheckpoint needs it too. Power level and run level start at 1, so StartRun sets
// them itself.
void RiftCombatManager::ResetRunTotals() {
    runExperience_ = 0;
    runXpEarnedTotal_ = runGoldEarned_ = runPermanentXpEarned_ = runBattlePointsEarned_ = 0;
    runBattlePassXpEarned_ = runEnemiesDefeated_ = runItemsFound_ = runPotionsUsed_ = 0;
    runPotionsEarned_ = runNaturalOnes_ = runNaturalTwenties_ = 0;
    runDamageDealt_ = runDamageTaken_ = 0;
    runDodgeAttempts_ = runSuccessfulDodges_ = runCounterAttackAttempts_ = runSuccessfulCounterAttacks_ = 0;
    runBossesDefeated_ = runBarrierLayersBroken_ = 0;
}

void RiftCombatManager::ConfigurePlayerForRun() {
    RiftPlayerCombatant* fighter = playerCombatant_.Get();
    if (fighter == nullptr) return;
    fighter->Configure(GetCalculatedPlayerMaxHealth(), 0);
    const Player::PlayerData* player = playerData_.Get();
    const UI::CharacterClassData* hero = player != nullptr ? player->SelectedClass() : nullptr;
    Engine::SpriteRenderer* renderer = fighter->SpriteRenderer();
    // With no class, renderer or rift sprite, the fighter keeps the picture it has; its health is
    // configured by then.
    if (hero == nullptr || renderer == nullptr || hero->RiftSprite().Empty()) return;
    renderer->sprite = hero->RiftSprite().Text();
    renderer->SetEnabled(true);
}

// Sums in 64 bits so that large values cannot overflow, then narrows to the 32-bit range with a
// minimum of 1. Base 100 with 25 flat and 10 lost gives 115; with 140 lost the sum is -15 and the
// result 1. Without player data the base is 100 and nothing is lost.
std::int32_t RiftCombatManager::GetCalculatedPlayerMaxHealth() const {
    const Player::PlayerData* player = playerData_.Get();
    const std::int64_t base = player != nullptr ? player->BaseMaxHealth() : 100;
    const std::int64_t flat = Engine::RoundToInt(GetPassiveEffectAmount(RPG::RPGEffectType::MaxHealthFlat));
    const std::int64_t lost = player != nullptr ? player->JumpLostPermanentHealth() : 0;
    return std::max<std::int32_t>(1, Engine::SaturatingNarrow<std::int32_t>(base + flat - lost));
}

// ---- Floors

void RiftCombatManager::BeginFloor() {
    if (!runActive_) return;
    OnRiftV26FloorStarted();
    const bool boss = IsBossFloor(powerLevel_);
    // Both counts start equal. ResolveDefeatedEnemyAfterDelay lowers only the remaining one, and
    // the floor is cleared when it reaches 0.
    enemiesTotalInFloor_ = enemiesRemainingInFloor_ =
        boss ? GetBossEnemiesPerFloor() : GetEnemiesPerFloor(powerLevel_);
    if (Player::PlayerData* player = playerData_.Get()) player->RegisterPowerLevelReached(powerLevel_);
    if (!boss) {
        combatLog_ = "Power Level " + std::to_string(powerLevel_) + ". " +
                     std::to_string(enemiesTotalInFloor_) +
                     (enemiesTotalInFloor_ == 1 ? " inimigo surgiu." : " inimigos surgiram.");
    }
    // Filled before the spawn but appended after it, so the pause notice stands at the end of the
    // log and gets its own refresh. It stays empty during a jump, which skips the evaluation.
    std::string reason;
    if (!jumpActive_) {
        reason = EvaluateV20AutoStopAtFloorStart(boss);
        NotifyV20PowerReached(powerLevel_, boss);
    }
    SpawnNextEnemy();
    if (!reason.empty()) {
        combatLog_ += "  AUTO BATTLE pausada: " + reason + ".";
        RefreshUI();
    }
}

void RiftCombatManager::ContinueToNextFloor() {
    // The phase check keeps a call made during a fight from skipping the rest of the floor.
    if (!runActive_ || phase_ != RiftCombatPhase::FloorCleared) return;
    powerLevel_ = Engine::SaturatingAdd(powerLevel_, 1);
    BeginFloor();
}

void RiftCombatManager::HandleFloorCleared() {
    phase_ = RiftCombatPhase::FloorCleared;
    if (RiftEnemyCombatant* enemy = enemyCombatant_.Get()) enemy->Hide();
    // Taken before the power level rises, so the snapshot describes the floor just cleared.
    SaveRiftCheckpoint(false, false, false, false);
    const std::int32_t finalLevel = GetFinalPowerLevel();
    // A final level of 0 means the rift has no last floor. With 50, clearing floor 49 leads to
    // floor 50, and clearing 50 ends the run as a victory.
    if (finalLevel > 0 && powerLevel_ >= finalLevel) {
        EndRun(true, false, "A Fenda foi vencida.");
        return;
    }
    powerLevel_ = Engine::SaturatingAdd(powerLevel_, 1);
    BeginFloor();
}

std::int32_t RiftCombatManager::GetFinalPowerLevel() const {
    return balanceConfig_ != nullptr ? std::max(balanceConfig_->finalPowerLevel, 0) : 0;
}

float RiftCombatManager::GetBarrierDamageReduction() const {
    return balanceConfig_ != nullptr ? balanceConfig_->GetBarrierDamageReduction() : 0.5f;
}

// ---- The run's end and the return

void RiftCombatManager::EndRun(bool victory, bool died, std::string_view message) {
    // Cleared first, so that a kill sequence still waiting ends when it wakes. The jump flag
    // should be down by now: while it is set, the final checkpoint, the refresh and the return to
    // the lobby are all refused.
    runActive_ = false;
    CancelAutoBattleRoutine();
    phase_ = RiftCombatPhase::RunEnded;

    std::string summary;
    if (const Rifts::RiftDefinition* rift = activeRiftV26_.Get()) {
        summary += rift->DisplayName() + "  •  Suplicio " +
                   Rifts::RiftTormentConfig::Roman(activeTormentV26_) + "  •  ";
    }
    summary += "Power " + std::to_string(powerLevel_) + "  •  Run Lv. " + std::to_string(runLevel_) +
               "  •  " + std::to_string(runEnemiesDefeated_) + " abates";
    // Boss kills and broken barriers appear in the summary only when there were some; the other
    // totals are listed even at 0.
    if (runBossesDefeated_ > 0) summary += "  •  " + std::to_string(runBossesDefeated_) + " Boss";
    if (runBarrierLayersBroken_ > 0)
        summary += "  •  " + std::to_string(runBarrierLayersBroken_) + " barreiras";
    summary += "  •  " + std::to_string(runNaturalTwenties_) + " críticos  •  +" +
               std::to_string(runPotionsEarned_) + " poções  •  +" + std::to_string(runGoldEarned_) +
               " ouro  •  +" + std::to_string(runXpEarnedTotal_) + " XP da Run  •  +" +
               std::to_string(runPermanentXpEarned_) + " XP permanente  •  +" +
               std::to_string(runBattlePointsEarned_) + " PB  •  +" + std::to_string(runBattlePassXpEarned_) +
               " XP do Passe";
    combatLog_ = std::string(message) + "\n\n" + summary;

    // The flag keeps one run from being counted twice when an abandon follows its end.
    if (Player::PlayerData* player = playerData_.Get(); player != nullptr && !runResultRegistered_) {
        player->RegisterRunFinished(victory, died);
        SaveRiftCheckpoint(true, victory, died, false);
        runResultRegistered_ = true;
    }
    RefreshUI();
    if (RiftCombatScreen* screen = combatUI_.Get()) screen->ResetOverlays();
    // The handle is kept so that an earlier ReturnToCity can cancel the timed one.
    returnRoutine_ = StartRoutine(ReturnAfterDelay());
}

Engine::Routine RiftCombatManager::ReturnAfterDelay() {
    co_await WaitForCombatSeconds(0.65f);
    // May deactivate this very object, which ends this routine at its end.
    ReturnToCity();
}

void RiftCombatManager::AbandonRun() {
    if (jumpActive_) return;
    // After a victory or death the result is already registered, so abandoning during the short
    // wait merely brings the return forward.
    if (Player::PlayerData* player = playerData_.Get();
        player != nullptr && runActive_ && !runResultRegistered_) {
        player->RegisterRunFinished(false, false);
        // The run is still marked active here, but completed makes the snapshot's active flag
        // false.
        SaveRiftCheckpoint(true, false, false, true);
        runResultRegistered_ = true;
    }
    runActive_ = false;
    CancelAutoBattleRoutine();
    phase_ = RiftCombatPhase::Inactive;
    ReturnToCity();
}

void RiftCombatManager::ReturnToCity() {
    if (jumpActive_) return;
    // The lobby is shown once: an earlier return (an abandon after a death) replaces the timed one. Safe
    // from inside the timed return itself, which then ends at its end.
    StopRoutine(returnRoutine_);
    StopRiftV26Presentation();
    // Saved before the lobby is shown, and also when no run was active.
    if (Player::PlayerData* player = playerData_.Get()) player->SaveCurrentData();
    runActive_ = false;
    CancelAutoBattleRoutine();
    phase_ = RiftCombatPhase::Inactive;
    if (RiftCombatScreen* screen = combatUI_.Get()) {
        screen->ResetOverlays();
        screen->SetVisible(false);
    }
    // The flow takes over the whole switch, so the city and arena objects are left alone.
    if (RiftScreenFlow* flow = gameFlow_.Get()) {
        flow->OnRiftReturnedToLobby();
        return;
    }
    if (Engine::GameObject* city = cityObject_.Get()) {
        // The city is activated before its lobby is asked for the report. The lobby may sit on the
        // city object or on one of its children.
        city->SetActive(true);
        RiftLobby* lobby = city->GetComponent<RiftLobby>();
        if (lobby == nullptr) lobby = city->GetComponentInChildren<RiftLobby>(true);
        if (lobby != nullptr) lobby->ShowLastRiftResult();
    }
    // Comes last because deactivating the manager's own object stops its routines, possibly
    // including the one running this call.
    if (Engine::GameObject* arena = arenaObject_.Get()) {
        arena->SetActive(false);
    } else {
        Object().SetActive(false);
    }
}

// ---- Screen and checkpoint

void RiftCombatManager::RefreshUI() {
    // A jump runs through its fights without redrawing the screen for each step.
    if (jumpActive_) return;
    if (RiftCombatScreen* screen = combatUI_.Get()) screen->Refresh(*this);
}

// Four false flags mark a checkpoint of a run in progress. During a jump nothing is saved, so the
// last snapshot stays as it was.
void RiftCombatManager::SaveRiftCheckpoint(bool completed, bool victory, bool died, bool abandoned) {
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr || jumpActive_) return;
    // Generic so that each counter is clamped in its own integer type, without narrowing.
    const auto atLeast0 = [](auto value) { return std::max<decltype(value)>(value, 0); };
    Save::RiftRunSummarySaveData snapshot;
    snapshot.hasData = true;
    snapshot.active = runActive_ && !completed;
    snapshot.completed = completed;
    snapshot.victory = victory;
    snapshot.died = died;
    snapshot.abandoned = abandoned;
    // Levels and maximum health have a minimum of 1, the counters below a minimum of 0, whatever
    // state the run is in.
    snapshot.powerLevel = std::max(powerLevel_, 1);
    snapshot.runLevel = std::max(runLevel_, 1);
    snapshot.runExperience = atLeast0(runExperience_);
    snapshot.runExperienceEarned = atLeast0(runXpEarnedTotal_);
    snapshot.playerCurrentHealth = atLeast0(PlayerCurrentHealth());
    snapshot.playerMaxHealth = std::max(PlayerMaxHealth(), 1);
    snapshot.playerShield = atLeast0(PlayerShield());
    snapshot.enemiesRemaining = atLeast0(enemiesRemainingInFloor_);
    snapshot.enemiesTotal = atLeast0(enemiesTotalInFloor_);
    snapshot.goldEarned = atLeast0(runGoldEarned_);
    snapshot.permanentXpEarned = atLeast0(runPermanentXpEarned_);
    snapshot.battlePointsEarned = atLeast0(runBattlePointsEarned_);
    snapshot.battlePassXpEarned = atLeast0(runBattlePassXpEarned_);
    snapshot.enemiesDefeated = atLeast0(runEnemiesDefeated_);
    snapshot.itemsFound = atLeast0(runItemsFound_);
    snapshot.potionsUsed = atLeast0(runPotionsUsed_);
    snapshot.potionsEarned = atLeast0(runPotionsEarned_);
    snapshot.naturalOnes = atLeast0(runNaturalOnes_);
    snapshot.naturalTwenties = atLeast0(runNaturalTwenties_);
    snapshot.damageDealt = atLeast0(runDamageDealt_);
    snapshot.damageTaken = atLeast0(runDamageTaken_);
    snapshot.dodgeAttempts = atLeast0(runDodgeAttempts_);
    snapshot.successfulDodges = atLeast0(runSuccessfulDodges_);
    snapshot.counterAttackAttempts = atLeast0(runCounterAttackAttempts_);
    snapshot.successfulCounterAttacks = atLeast0(runSuccessfulCounterAttacks_);
    snapshot.bossesDefeated = atLeast0(runBossesDefeated_);
    snapshot.barrierLayersBroken = atLeast0(runBarrierLayersBroken_);
    // The snapshot is a local, so the pointer is good for the duration of this call only.
    player->UpdateRiftSnapshot(&snapshot, true);
}

}  // namespace Velmo::Combat
