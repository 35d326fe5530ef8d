// The player's turn: the roll against the barrier and the potion, with the helpers both fighters' turns
// share (the dice, their animations, the counters). The enemy's turn is in rift_enemy_turn.cpp. The roll
// is a routine on the manager that decides every result before its animation and, after each wait, goes on
// only while the run is active.

#include <algorithm>
#include <string>

#include "engine/core/numbers.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"
#include "game/rift/rift_player_damage.h"

namespace Velmo::Combat {
namespace {

using RPG::RPGEffectType;

}  // namespace

// Shortens a wait by the combat speed: 1 second at speed 4 becomes 0.25. Speeds below 1 count as
// 1, which also rules out a division by zero, and the result never drops under 0.01 seconds, so at
// speed 1024 that same second becomes 0.01.
Engine::WaitSeconds RiftCombatManager::WaitForCombatSeconds(float seconds) const {
    const float speed = static_cast<float>(std::max(1, CombatSpeedMultiplier()));
    return Engine::WaitSeconds(std::max(0.01, static_cast<double>(seconds / speed)));
}

float RiftCombatManager::GetPassiveEffectAmount(RPGEffectType type) const {
    return Effects().GetPassiveEffectAmount(type);
}

void RiftCombatManager::TriggerHealEffects(RPGEffectType type, std::int32_t triggerCount) {
    RiftPlayerCombatant* fighter = playerCombatant_.Get();
    if (triggerCount <= 0 || fighter == nullptr) return;
    const std::int32_t total = Effects().TriggerHealEffects(type, triggerCount);
    if (total > 0) fighter->Heal(total);
}

// A missing enemy counts as not alive, so callers that get true may use the handle without a null
// test of their own.
bool RiftCombatManager::EnemyAlive() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return enemy != nullptr && !enemy->IsDead();
}

// Counts the roll twice, for this run and in the player's data. The run's counter stops at its
// maximum instead of overflowing, and goes up even when there is no player data.
void RiftCombatManager::RegisterNaturalOne() {
    runNaturalOnes_ = Engine::SaturatingAdd(runNaturalOnes_, 1);
    if (Player::PlayerData* player = playerData_.Get()) player->RegisterNaturalOne();
}

void RiftCombatManager::RegisterNaturalTwenty() {
    runNaturalTwenties_ = Engine::SaturatingAdd(runNaturalTwenties_, 1);
    if (Player::PlayerData* player = playerData_.Get()) player->RegisterNaturalTwenty();
}

void RiftCombatManager::RegisterBarrierLayersBroken(std::int32_t amount) {
    if (amount <= 0) return;
    runBarrierLayersBroken_ = Engine::SaturatingAdd(runBarrierLayersBroken_, amount);
    if (Player::PlayerData* player = playerData_.Get()) player->RegisterRiftBarrierBroken(amount);
}

// Only positive amounts join the run's 64-bit total, while the player data is told of every
// amount, zero included.
void RiftCombatManager::RegisterDamageDealt(std::int32_t amount) {
    if (amount > 0) runDamageDealt_ = Engine::SaturatingAdd<std::int64_t>(runDamageDealt_, amount);
    if (Player::PlayerData* player = playerData_.Get()) player->RegisterDamageDealt(amount);
}

// Returns the layers the enemy reports as broken, and 0 when there is no enemy, no barrier or
// nothing to break. The roll's texts and statistics use this number, not the count rolled.
std::int32_t RiftCombatManager::ApplyBarrierBreaks(std::int32_t barrierBreakCount) {
    RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    if (barrierBreakCount <= 0 || enemy == nullptr || enemy->BarrierLayers() <= 0) return 0;
    const std::int32_t broken =
        enemy->BreakBarrierLayers(std::min(enemy->BarrierLayers(), barrierBreakCount));
    RegisterBarrierLayersBroken(broken);
    const std::int32_t left = enemy->BarrierLayers();
    if (RiftCombatScreen* screen = combatUI_.Get()) screen->ShowBarrierBreak(broken, left, left == 0);
    return broken;
}

// Gathers the dice counts, passive effects and enemy state into one request and lets RollRiftDice
// settle the outcome. Natural ones and twenties are registered here, before any animation, so a
// caller must not register them again. With playerRoll false the flat damage per turn is left out
// and no breakdown is asked for.
RiftDiceOutcome RiftCombatManager::RollPlayerDice(float damageMultiplier, bool playerRoll) {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    RiftDiceRequest request;
    request.d20Count = CurrentD20Count();
    request.d4Count = CurrentD4Count();
    // Held at 19 at most, however strong the effect: 25.4 rounds to 25 and becomes 19.
    request.minimumRoll =
        Engine::Clamp(Engine::RoundToInt(GetPassiveEffectAmount(RPGEffectType::MinimumD20Roll)), 0, 19);
    request.barrierLayers = enemy != nullptr ? enemy->BarrierLayers() : 0;
    request.guaranteedDamage = GuaranteedDamage();
    request.flatDamage =
        playerRoll ? std::max(0, Engine::RoundToInt(GetPassiveEffectAmount(RPGEffectType::FlatDamagePerTurn)))
                   : 0;
    request.damageMultiplier = damageMultiplier;
    request.omenIncompatible = IsOmenIncompatibleV26();
    request.writeBreakdown = playerRoll;
    request.effects = &Effects();
    request.enemy = enemy;
    RiftDiceOutcome outcome = RollRiftDice(request, rerollsRemainingThisBattle_);
    for (std::int32_t i = 0; i < outcome.naturalOneCount; ++i) RegisterNaturalOne();
    for (std::int32_t i = 0; i < outcome.naturalTwentyCount; ++i) RegisterNaturalTwenty();
    return outcome;
}

// Without a screen, or when the screen gives no valid animation, a plain wait takes its place, so
// the turn keeps its pacing. The screen receives the unscaled duration; the plain wait is
// shortened by the combat speed.
Engine::Routine RiftCombatManager::DiceAnimation(std::vector<std::int32_t> d20, std::vector<std::int32_t> d4,
                                                 float duration) {
    if (RiftCombatScreen* screen = combatUI_.Get()) {
        auto animation = screen->PlayDiceRollAnimation(std::move(d20), std::move(d4), duration);
        if (animation.Valid()) {
            co_await animation;
            co_return;
        }
    }
    co_await WaitForCombatSeconds(duration);
}

Engine::Routine RiftCombatManager::AttributeAnimation(std::string title, std::int32_t roll,
                                                      std::int32_t attribute, bool success, float duration) {
    if (RiftCombatScreen* screen = combatUI_.Get()) {
        auto animation = screen->PlayAttributeRollAnimation(title, roll, attribute, success, duration);
        if (animation.Valid()) {
            co_await animation;
            co_return;
        }
    }
    co_await WaitForCombatSeconds(duration);
}

// ---- The player's roll

void RiftCombatManager::RollDice() {
    // The phase test also keeps out a second roll: once RollDiceRoutine has moved the phase on,
    // further calls do nothing until it is the player's turn again.
    if (!runActive_ || jumpActive_ || phase_ != RiftCombatPhase::PlayerTurn || !EnemyAlive()) return;
    StartRoutine(RollDiceRoutine());
}

Engine::Routine RiftCombatManager::RollDiceRoutine() {
    phase_ = RiftCombatPhase::ResolvingPlayerTurn;
    combatLog_ = "Os dados estão girando...";
    rollResultText_ = "Destino em movimento.";
    RefreshUI();
    const RiftDiceOutcome roll = RollPlayerDice(RiftDiceRequest::PlayerRollMultiplier, true);
    auto animation = DiceAnimation(roll.d20Results, roll.d4Results, diceRollDuration_);
    co_await animation;

    // The run may have ended or the enemy gone during the animation. The enemy and screen are
    // looked up only after this check, and no further wait follows in this routine, so neither is
    // held across one.
    if (!runActive_ || !EnemyAlive()) co_return;
    RiftEnemyCombatant& enemy = *enemyCombatant_.Get();
    RiftCombatScreen* screen = combatUI_.Get();
    rollResultText_ = roll.breakdown;
    // Layers fall before the kill test below, so a roll that removes the last layer can also kill
    // in the same turn.
    const std::int32_t broken = ApplyBarrierBreaks(roll.barrierBreakCount);
    if (roll.naturalTwentyCount > 0)
        TriggerHealEffects(RPGEffectType::HealOnNatural20, roll.naturalTwentyCount);

    // With a layer still standing, a killing roll falls through to the ordinary damage path.
    if (!enemy.HasRiftBarrier() && (roll.instantKill || roll.executeFromNineteen)) {
        const std::int32_t amount = enemy.InstantKill();
        RegisterDamageDealt(amount);
        RegisterV20PlayerTurnPerformance(amount, roll.visualHitCount, roll.naturalTwentyCount, broken, true);
        combatLog_ =
            std::string(broken > 0 ? "Barreira quebrada. " : "") +
            (roll.instantKill ? "20 NATURAL — HK. Sem Barreira restante, a entidade foi apagada pela rolagem."
                              : "19 ativou uma execução da sua build após a Barreira ter sido removida.");
        RefreshUI();
        if (screen != nullptr) {
            screen->ShowDamagePopup(false, amount, false, true, roll.instantKill ? "HK" : "EXECUÇÃO");
            screen->PulseCombatant(false, true);
        }
        // Saved once the kill and its statistics are in place, before the routine that resolves
        // the defeat starts.
        SaveRiftCheckpoint(false, false, false, false);
        StartRoutine(ResolveDefeatedEnemyAfterDelay());
        co_return;
    }

    const std::int32_t dealt = ScalePlayerDamageForOmenV26(roll.resolvedDamage, IsOmenIncompatibleV26());
    // Damage is cut to the health left, so the totals leave out the excess: 45 against 30 health
    // asks for 30.
    const std::int32_t health = enemy.CurrentHealth();
    const std::int32_t applied =
        health > 0 && dealt > 0 ? enemy.TakeResolvedDamage(std::min(health, dealt)) : 0;
    RegisterDamageDealt(applied);
    RegisterV20PlayerTurnPerformance(applied, roll.visualHitCount, roll.naturalTwentyCount, broken,
                                     enemy.IsDead());
    const std::string damage = std::to_string(applied);
    // Three cases: no layer broken, the last layer broken, or some broken with others left.
    if (broken == 0) {
        combatLog_ = applied > 0 ? "Você causou " + damage + " de dano." : "A rolagem não causou dano.";
    } else if (!enemy.HasRiftBarrier()) {
        combatLog_ = "BARREIRA DESTRUÍDA. Você causou " + damage + " de dano.";
    } else {
        combatLog_ = "Você quebrou " + std::to_string(broken) +
                     (broken == 1 ? " camada da Barreira" : " camadas da Barreira") + " e causou " + damage +
                     " de dano.";
    }
    RefreshUI();
    if (screen != nullptr) {
        if (applied > 0) {
            screen->ShowDamagePopup(false, applied, false, false, {});
            screen->PulseCombatant(false, false);
        } else if (broken == 0) {
            screen->ShowDamagePopup(false, 0, false, false, "FALHA");
        }
    }
    SaveRiftCheckpoint(false, false, false, false);
    // Checked again after the save, so that no follow-up turn starts for a run that is no longer
    // active.
    if (!runActive_) co_return;
    if (enemy.IsDead()) {
        StartRoutine(ResolveDefeatedEnemyAfterDelay());
    } else {
        StartRoutine(EnemyTurnAfterDelay());
    }
}

// ---- The potion

void RiftCombatManager::UsePotion() { TryUsePotion(); }

// Returns true only if a potion was spent. Every refusal comes before the heal and the counters;
// an empty stock and full health also explain themselves in the combat log.
bool RiftCombatManager::TryUsePotion() {
    Player::PlayerData* player = playerData_.Get();
    RiftPlayerCombatant* fighter = playerCombatant_.Get();
    const RPG::ItemData* potion = healingPotion_.Get();
    if (!runActive_ || jumpActive_ || phase_ != RiftCombatPhase::PlayerTurn || player == nullptr ||
        fighter == nullptr || potion == nullptr) {
        return false;
    }
    if (player->GetItemQuantity(potion->ItemId()) <= 0) {
        combatLog_ = "Você não possui essa poção.";
        RefreshUI();
        return false;
    }
    if (PlayerCurrentHealth() >= PlayerMaxHealth()) {
        combatLog_ = "Sua vida já está cheia.";
        RefreshUI();
        return false;
    }
    const float percent = PotionHealPercent();
    // Rounded up and at least 1: 25% of 130 is 32.5 and heals 33.
    const std::int32_t heal = std::max(1, Engine::CeilToInt(percent * static_cast<float>(PlayerMaxHealth())));
    // The item is taken before the healing, so a failed removal gives no free heal.
    if (!player->RemoveItem(potion->ItemId(), 1)) return false;
    const std::int32_t healed = fighter->Heal(heal);
    player->RegisterPotionUsed();
    runPotionsUsed_ = Engine::SaturatingAdd(runPotionsUsed_, 1);
    const bool free = player->TranscendencePotionsAreFree();
    combatLog_ = "Poção usada. +" + std::to_string(healed) + " HP (" +
                 std::to_string(Engine::RoundToInt(percent * 100.0f)) + "% da vida máxima). " +
                 (free ? "Turno preservado." : "O uso consumiu seu turno.");
    // A free potion leaves the phase at the player's turn, so the player can still roll or drink
    // again. Otherwise the phase closes now, which blocks both until the enemy has acted.
    if (!free) phase_ = RiftCombatPhase::ResolvingPlayerTurn;
    RefreshUI();
    if (RiftCombatScreen* screen = combatUI_.Get()) {
        screen->ShowDamagePopup(true, healed, true, false, {});
        screen->ShowV20PotionUsed(healed);
    }
    // A potion that costs the turn is recorded as a turn without damage, hits or broken layers.
    if (!free) RegisterV20PlayerTurnPerformance(0, 0, 0, 0, false);
    SaveRiftCheckpoint(false, false, false, false);
    if (free) {
        ScheduleAutoBattleFlow();
    } else {
        StartRoutine(EnemyTurnAfterDelay());
    }
    return true;
}

}  // namespace Velmo::Combat
