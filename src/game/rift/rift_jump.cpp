// The jump fast-forward: from an untouched enemy, every following enemy that the guaranteed damage alone
// kills in one hit (through its barrier and the omen's price) is killed without dice, turns or enemy
// attacks, and credited exactly like a normal kill. It stops before the first enemy that would survive.
// Player levels gained on the way keep only part of their permanent health.
//
// While it runs nothing is shown, logged or saved; one checkpoint is written at its end.

#include <algorithm>
#include <string>

#include "engine/core/numbers.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_omen_combat_modifier.h"

namespace Velmo::Combat {

// Only the raw damage is tested here, before barrier and omen, so a jump can start and still kill
// nothing: 9 points under an unsupported omen become 0 and the routine stops at its first enemy.
// The phase test keeps a jump from cutting into a turn that is still being resolved.
bool RiftCombatManager::CanJumpToHard() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    return runActive_ && !jumpActive_ && phase_ == RiftCombatPhase::PlayerTurn && enemy != nullptr &&
           !enemy->IsDead() && enemy->CurrentHealth() == enemy->MaxHealth() && GuaranteedDamage() > 0;
}

float RiftCombatManager::JumpRetention() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->JumpAttributeRetention() : 0.5f;
}

// The barrier comes first and the omen second, and the omen's division drops fractions, so the
// order affects the result. With 259 left after the barrier, an incompatible hero deals 25.
std::int32_t RiftCombatManager::JumpCurrentEffectiveDamage() const {
    const RiftEnemyCombatant* enemy = enemyCombatant_.Get();
    if (enemy == nullptr) return 0;
    const std::int32_t afterBarrier = enemy->CalculateDamageAfterBarrier(GuaranteedDamage(), -1);
    return RiftOmenCombatModifier::ReduceDealtDamage(afterBarrier, IsOmenIncompatibleV26());
}

// The gate is checked again here, so a call at the wrong moment changes nothing. Auto battle is
// cancelled before the routine starts, because both would act on the same enemy; the routine
// schedules it again at its end if the run is still active.
void RiftCombatManager::JumpToHard() {
    if (!CanJumpToHard()) return;
    CancelAutoBattleRoutine();
    StartRoutine(JumpToHardRoutine());
}

// A fighter at 40 of 100 whose maximum becomes 120 stays at 40, and one at 100 whose maximum drops
// to 90 ends at 90.
void RiftCombatManager::ApplyJumpMaxHealth() {
    RiftPlayerCombatant* fighter = playerCombatant_.Get();
    if (fighter == nullptr) return;
    // Lowers or raises the maximum without healing; the health stays within it.
    fighter->SetMaxHealth(std::max(1, GetCalculatedPlayerMaxHealth()), false);
}

Engine::Routine RiftCombatManager::JumpToHardRoutine() {
    // CanJumpToHard refuses a second jump while this is set, so both ways out of the loop have to
    // clear it.
    jumpActive_ = true;
    const std::int32_t startPower = powerLevel_;
    // These counters run over the whole run, so the closing message subtracts the starting values
    // to show what this jump alone earned.
    const std::int32_t goldAtStart = runGoldEarned_;
    const std::int32_t permanentXpAtStart = runPermanentXpEarned_;
    const std::int32_t itemsAtStart = runItemsFound_;
    std::int32_t skipped = 0;
    std::int32_t levels = 0;

    // EnemyAlive is tested before the body dereferences the enemy. All conditions are tested again
    // after a frame's wait, when the run may have ended.
    while (runActive_ && skipped < JumpSafetyLimit && EnemyAlive()) {
        RiftEnemyCombatant& enemy = *enemyCombatant_.Get();
        const std::int32_t effective = JumpCurrentEffectiveDamage();
        // An exact match still kills: 50 damage against 50 health goes on, 49 stops the jump with
        // the enemy untouched.
        if (effective < enemy.MaxHealth()) break;
        // Capping at the current health keeps overkill out of the damage record: 500 against an
        // enemy with 80 passes 80. The barrier is already paid for in this amount.
        const std::int32_t amount = enemy.TakeResolvedDamage(std::min(enemy.CurrentHealth(), effective));
        RegisterDamageDealt(amount);

        Player::PlayerData* player = playerData_.Get();
        // The level has to be read before the rewards, since the difference afterwards is what
        // counts as gained during the jump.
        const std::int32_t levelBefore = player != nullptr ? player->PlayerLevel() : 1;
        AwardEnemyRewards();
        if (player != nullptr) {
            const std::int32_t gained = player->PlayerLevel() - levelBefore;
            if (gained > 0) {
                // The levels are registered before the maximum is calculated again, so that
                // calculation finds them on record.
                player->RegisterJumpPermanentLevels(gained);
                levels = Engine::SaturatingAdd(levels, gained);
                ApplyJumpMaxHealth();
            }
        }
        // The heal follows the level-up, so it is measured against the new maximum.
        TriggerHealEffects(RPG::RPGEffectType::HealOnKill, 1);
        ++skipped;
        enemiesRemainingInFloor_ = std::max(0, enemiesRemainingInFloor_ - 1);

        if (enemiesRemainingInFloor_ <= 0) {
            const std::int32_t finalLevel = GetFinalPowerLevel();
            // A final level of 0 or less means the climb has no end. With a final level of 10,
            // clearing the floor at power 10 wins the run, while clearing the one at 9 moves on to
            // 10.
            if (finalLevel > 0 && powerLevel_ >= finalLevel) {
                // Cleared before EndRun, so that the end of the run is not handled as part of a
                // silent jump.
                jumpActive_ = false;
                EndRun(true, false, "Fenda conquistada durante o Jump-To-Hard.");
                break;
            }
            powerLevel_ = Engine::SaturatingAdd(powerLevel_, 1);
            BeginFloor();
        } else {
            SpawnNextEnemy();
        }
        // Giving up a frame after each batch of kills keeps a long jump from blocking the game
        // loop. The enemy reference is taken afresh on the next pass, so none is held across the
        // wait.
        if (skipped % JumpKillsPerFrame == 0) {
            co_await Engine::WaitFrames(1);
        }
    }

    jumpActive_ = false;
    // A run that ended gets no jump message, checkpoint or new auto battle from here.
    if (!runActive_) co_return;
    if (EnemyAlive()) ApplyJumpMaxHealth();
    if (skipped == 0) {
        combatLog_ =
            "JUMP-TO-HARD: o dano fixo já é inferior à vida do inimigo. Nenhuma recompensa foi alterada.";
    } else {
        combatLog_ = "JUMP-TO-HARD: " + std::to_string(skipped) + " inimigos simulados de Power " +
                     std::to_string(startPower) + " até " + std::to_string(powerLevel_) + ". +" +
                     std::to_string(runGoldEarned_ - goldAtStart) + " ouro • +" +
                     std::to_string(runPermanentXpEarned_ - permanentXpAtStart) + " XP permanente • +" +
                     std::to_string(runItemsFound_ - itemsAtStart) + " itens. " + std::to_string(levels) +
                     " níveis obtidos com " + std::to_string(Engine::RoundToInt(100.0f * JumpRetention())) +
                     "% do HP permanente ganho.";
    }
    rollResultText_ = "JUMP-TO-HARD • Power " + std::to_string(powerLevel_);
    if (skipped >= JumpSafetyLimit) {
        combatLog_ += " Limite de segurança por salto atingido. Você pode executar outro salto.";
    }
    SaveRiftCheckpoint(false, false, false, false);
    RefreshUI();
    ScheduleAutoBattleFlow();
}

}  // namespace Velmo::Combat
