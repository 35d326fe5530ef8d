// The enemy's turn: its wind-up and hit, the automatic D100 dodge a heavy enough hit allows, and the
// counter-attack at double damage a dodge can earn. Every result is decided before its animation, and after
// each wait the turn goes on only while the run is active.

#include <algorithm>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"
#include "game/rift/rift_player_damage.h"

namespace Velmo::Combat {
namespace {

using RPG::RPGEffectType;

// The upper end is exclusive, so the result runs from 1 to 100.
std::int32_t RollD100() { return Engine::GlobalRandom().Range(1, 101); }

}  // namespace

// ---- The enemy's turn

Engine::Routine RiftCombatManager::EnemyTurnAfterDelay() {
    co_await WaitForCombatSeconds(afterPlayerHitDelay_);
    if (!runActive_ || !EnemyAlive()) co_return;
    // Set only after the first pause, so the phase does not change while the player's last hit is
    // still on show.
    phase_ = RiftCombatPhase::EnemyTurn;
    combatLog_ = EnemyDisplayName() + " prepara o ataque...";
    RefreshUI();
    if (RiftCombatScreen* screen = combatUI_.Get()) screen->ShowTurnBanner("TURNO DO INIMIGO", false);
    co_await WaitForCombatSeconds(enemyWindupDelay_);
    // The player is tested here as well, because the fighter is dereferenced further down.
    if (!runActive_ || !EnemyAlive() || !playerCombatant_) co_return;

    // Drawn once and used twice, for the preview and for the real hit, so the dodge test judges
    // the same blow that lands.
    const std::int32_t raw = enemyCombatant_.Get()->RollDamage();
    const std::int32_t flat =
        std::max(0, Engine::RoundToInt(GetPassiveEffectAmount(RPGEffectType::DamageReductionFlat)));
    const float percent =
        Engine::Clamp(GetPassiveEffectAmount(RPGEffectType::DamageReductionPercent), 0.0f, 90.0f);
    const float omen = IsOmenIncompatibleV26() ? 10.0f : 1.0f;
    // What the hit would do without a dodge. It decides only whether a dodge is allowed; the
    // damage itself is worked out again by TakeDamage from the raw roll.
    const std::int32_t preview =
        RiftPlayerCombatant::CalculateDamageAfterMitigation(raw, flat, percent, omen);
    // Single precision: 0.1 of 100 is exactly 10, where a double would round 10.000000149 up to 11.
    const std::int32_t threshold = Engine::CeilToInt(Engine::Clamp(dodgeDamageThreshold_, 0.0f, 1.0f) *
                                                     static_cast<float>(PlayerMaxHealth()));
    // Strictly above the threshold: with 100 maximum health and a setting of 0.1, a preview of 10
    // allows no dodge and 11 does.
    const bool eligible = preview > threshold;
    const std::int32_t dodgeAttribute = DodgeAttribute();
    const bool dodgeTried = AutoDodgeEnabled() && eligible && dodgeAttribute >= 1;
    bool dodged = false;
    std::int32_t dodgeRoll = 0;
    if (dodgeTried) {
        dodgeRoll = RollD100();
        // The roll must be below the attribute, so 30 succeeds on 1 to 29. An attribute of 1 can
        // never succeed, yet its attempt is still rolled and counted; anything above 100 always
        // does.
        dodged = dodgeRoll < dodgeAttribute;
        // Counted before the animation, so an attempt stays on record even if the run is abandoned
        // while it plays.
        runDodgeAttempts_ = Engine::SaturatingAdd(runDodgeAttempts_, 1);
        if (dodged) runSuccessfulDodges_ = Engine::SaturatingAdd(runSuccessfulDodges_, 1);
        if (Player::PlayerData* player = playerData_.Get()) player->RegisterDodgeAttempt(dodged);
        auto check = AttributeAnimation("ESQUIVA", dodgeRoll, dodgeAttribute, dodged, attributeRollDuration_);
        co_await check;
        // An abandon during the check must not let the hit land on a finished run.
        if (!runActive_ || !playerCombatant_) co_return;
    }

    RiftPlayerCombatant& fighter = *playerCombatant_.Get();
    // A dodge halves the hit rather than cancelling it, and the factor combines with the omen's: a
    // dodged hit under an incompatible omen still carries a factor of 5.
    const std::int32_t taken = fighter.TakeDamage(raw, flat, percent, (dodged ? 0.5f : 1.0f) * omen);
    if (Player::PlayerData* player = playerData_.Get()) player->RegisterDamageTaken(taken);
    runDamageTaken_ = Engine::SaturatingAdd<std::int64_t>(runDamageTaken_, std::max(0, taken));
    const std::string damage = std::to_string(taken);
    // True when the hit was heavy enough or automatic dodging is off. The last branch is therefore
    // reached only with dodging on and a hit too light to try it, while an eligible hit with no
    // dodge attribute gets the plain message.
    if (eligible || !AutoDodgeEnabled()) {
        if (dodgeTried && dodged) {
            combatLog_ = "ESQUIVA! D100 " + std::to_string(dodgeRoll) + " < " +
                         std::to_string(dodgeAttribute) + ". O dano foi reduzido pela metade: " + damage +
                         ".";
        } else if (dodgeTried) {
            combatLog_ = "Esquiva falhou. D100 " + std::to_string(dodgeRoll) + " não ficou abaixo de " +
                         std::to_string(dodgeAttribute) + ". Você recebeu " + damage + " de dano.";
        } else {
            combatLog_ = EnemyDisplayName() + " causou " + damage + " de dano.";
        }
    } else {
        combatLog_ = EnemyDisplayName() + " causou " + damage +
                     " de dano. O golpe não passou do limite de 10% da vida para ativar a esquiva.";
    }
    RefreshUI();
    if (RiftCombatScreen* screen = combatUI_.Get()) {
        screen->ShowDamagePopup(true, taken, false, false, dodged ? "ESQUIVA -50%" : "");
        screen->PulseCombatant(true, false);
    }
    SaveRiftCheckpoint(false, false, false, false);

    // Tested before the counter-attack, so a player felled by a halved hit does not strike back.
    if (fighter.IsDead()) {
        co_await WaitForCombatSeconds(afterEnemyHitDelay_);
        // An abandon during the pause has already recorded the run and returned.
        if (!runActive_) co_return;
        EndRun(false, true, "Você caiu dentro da Fenda.");
        co_return;
    }

    const std::int32_t counterAttribute = CounterAttackAttribute();
    // Only a successful dodge opens the counter-attack, so a hit too light to be dodged can never
    // lead to one.
    if (dodged && runActive_ && EnemyAlive() && counterAttribute >= 1) {
        const std::int32_t counterRoll = RollD100();
        // A fresh D100 under the same strict rule as the dodge: an attribute of 20 succeeds on 1
        // to 19.
        const bool counterSuccess = counterRoll < counterAttribute;
        runCounterAttackAttempts_ = Engine::SaturatingAdd(runCounterAttackAttempts_, 1);
        if (counterSuccess)
            runSuccessfulCounterAttacks_ = Engine::SaturatingAdd(runSuccessfulCounterAttacks_, 1);
        if (Player::PlayerData* player = playerData_.Get())
            player->RegisterCounterAttackAttempt(counterSuccess);
        auto check = AttributeAnimation("CONTRA-ATAQUE", counterRoll, counterAttribute, counterSuccess,
                                        attributeRollDuration_);
        co_await check;
        if (!runActive_) co_return;
        if (counterSuccess) {
            combatLog_ = "CONTRA-ATAQUE! D100 " + std::to_string(counterRoll) + " < " +
                         std::to_string(counterAttribute) + ". O ataque será executado com dano x2.";
            RefreshUI();
            if (RiftCombatScreen* screen = combatUI_.Get()) screen->ShowTurnBanner("CONTRA-ATAQUE x2", true);
            co_await WaitForCombatSeconds(counterAttackDelay_);
            if (!runActive_) co_return;
            auto counter = PerformCounterAttack();
            co_await counter;
            if (!runActive_) co_return;
            // The turn ends here on a kill. Going on would announce the player's turn against the
            // dead enemy and schedule the automatic battle a second way.
            if (!EnemyAlive()) {
                auto kill = ResolveDefeatedEnemyAfterDelay();
                co_await kill;
                co_return;
            }
            SaveRiftCheckpoint(false, false, false, false);
        } else {
            combatLog_ = "Contra-ataque falhou. D100 " + std::to_string(counterRoll) +
                         " não ficou abaixo de " + std::to_string(counterAttribute) + ".";
            RefreshUI();
            SaveRiftCheckpoint(false, false, false, false);
        }
    }
    // Reached when there was no counter-attack, when it failed and when the enemy survived it, so
    // the pause and the return to the player are shared.
    co_await WaitForCombatSeconds(afterEnemyHitDelay_);

    if (!runActive_) co_return;
    phase_ = RiftCombatPhase::PlayerTurn;
    combatLog_ = "Seu turno. Role os dados.";
    RefreshUI();
    SaveRiftCheckpoint(false, false, false, false);
    if (RiftCombatScreen* screen = combatUI_.Get()) screen->ShowTurnBanner("SEU TURNO", true);
    // Comes after the phase change, so the automatic battle is scheduled with the player's turn
    // already open.
    ScheduleAutoBattleFlow();
}

// ---- The counter-attack

Engine::Routine RiftCombatManager::PerformCounterAttack() {
    // Rolls first, animates, and only then applies the result. If the run ends or the enemy dies
    // during the animation, no layer is broken and no damage is dealt.
    if (!runActive_ || !EnemyAlive()) co_return;
    const RiftDiceOutcome roll = RollPlayerDice(RiftDiceRequest::CounterAttackMultiplier, false);
    // Plays at 0.7 of the normal dice time but for at least 0.25 seconds: a duration of 1 gives
    // 0.7, while 0.3 would give 0.21 and is raised to 0.25.
    auto animation =
        DiceAnimation(roll.d20Results, roll.d4Results, std::max(0.25f, 0.7f * diceRollDuration_));
    co_await animation;

    if (!runActive_ || !EnemyAlive()) co_return;
    RiftEnemyCombatant& enemy = *enemyCombatant_.Get();
    RiftCombatScreen* screen = combatUI_.Get();
    // The roll only simulated these breaks. They must reach the enemy before the kill test: with
    // one layer and two 20s, the first breaks it and the second kills, but InstantKill would
    // answer 0 if the layer still stood.
    const std::int32_t broken = ApplyBarrierBreaks(roll.barrierBreakCount);
    if (roll.naturalTwentyCount > 0)
        TriggerHealEffects(RPGEffectType::HealOnNatural20, roll.naturalTwentyCount);

    // On this path the summed dice damage is dropped, and the health taken is what gets registered
    // as dealt.
    if (!enemy.HasRiftBarrier() && (roll.instantKill || roll.executeFromNineteen)) {
        const std::int32_t amount = enemy.InstantKill();
        RegisterDamageDealt(amount);
        combatLog_ = roll.instantKill ? "CONTRA-ATAQUE x2 — 20 NATURAL. Sem Barreira, HK."
                                      : "CONTRA-ATAQUE x2 — execução ativada no 19.";
        if (screen != nullptr) {
            screen->ShowDamagePopup(false, amount, false, true,
                                    roll.instantKill ? "CONTRA HK" : "CONTRA EXECUÇÃO");
            screen->PulseCombatant(false, true);
        }
    } else {
        // The omen's scaling is applied once to the whole sum, after the barrier has already
        // reduced the parts one by one.
        const std::int32_t dealt = ScalePlayerDamageForOmenV26(roll.resolvedDamage, IsOmenIncompatibleV26());
        const std::int32_t health = enemy.CurrentHealth();
        const std::int32_t applied =
            health > 0 && dealt > 0 ? enemy.TakeResolvedDamage(std::min(health, dealt)) : 0;
        RegisterDamageDealt(applied);
        const std::string damage = std::to_string(applied);
        // Zero layers broken gives the plain message even if a barrier still stands; the other two
        // tell a destroyed barrier from a weakened one.
        if (broken == 0) {
            combatLog_ = "Contra-ataque causou " + damage + " de dano (x2).";
        } else if (!enemy.HasRiftBarrier()) {
            combatLog_ = "Contra-ataque x2 destruiu a Barreira e causou " + damage + " de dano.";
        } else {
            combatLog_ = "Contra-ataque x2 quebrou " + std::to_string(broken) +
                         (broken == 1 ? " camada de Barreira" : " camadas de Barreira") + " e causou " +
                         damage + " de dano.";
        }
        // A hit that took nothing shows no popup or pulse, though the log above still reports 0.
        if (screen != nullptr && applied > 0) {
            screen->ShowDamagePopup(false, applied, false, true, "CONTRA x2");
            screen->PulseCombatant(false, true);
        }
    }
    RefreshUI();
    SaveRiftCheckpoint(false, false, false, false);
}

}  // namespace Velmo::Combat
