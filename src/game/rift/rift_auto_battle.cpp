// The run playing itself, and the measure of the player's turns. The automatic battle takes one decision
// per schedule (drink or roll) after a short pause, checks its stop rules before each decision and at each
// floor start, and switches itself off with a reason when a rule fires. The turn statistics feed the
// overdrive display; kills, power levels and ranks become celebrations on the screen.

#include <algorithm>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/definitions/player_rank_tier.h"
#include "game/player/player_data.h"
#include "game/rift/rift_combat_manager.h"
#include "game/rift/rift_combat_screen.h"

namespace Velmo::Combat {
namespace {

// Returns the highest step reached: 37 gives 30, 4 gives 0, and anything from 100 up stays at 100.
// The steps must run downwards, because the first match wins.
std::int32_t ComboMilestone(std::int32_t combo) {
    for (const std::int32_t step : {100, 50, 30, 20, 10, 5}) {
        if (combo >= step) return step;
    }
    return 0;
}

// Works like ComboMilestone, but a chain of exactly 2 is a step of its own: 2 gives 2, 4 gives 3,
// 7 gives 5, and a single one gives 0.
std::int32_t CriticalMilestone(std::int32_t chain) {
    for (const std::int32_t step : {100, 50, 20, 10, 5, 3}) {
        if (chain >= step) return step;
    }
    return chain == 2 ? 2 : 0;
}

// Past 1000 every multiple of 500 counts, so 1500 and 2000 do; 750 does not, as it lies below that
// range and is not listed.
bool IsPowerMilestone(std::int32_t power) {
    switch (power) {
        case 10:
        case 25:
        case 50:
        case 100:
        case 250:
        case 500:
        case 1000:
            return true;
        default:
            return power > 1000 && power % 500 == 0;
    }
}

}  // namespace

// ---- The three switches

void RiftCombatManager::ToggleAutoDodge() {
    // The lookup may still find no player data, hence the second test below.
    if (!playerData_) ResolveReferences();
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return;
    player->ToggleAutoDodge();
    // Read after the toggle, so the log tells the new state.
    combatLog_ = player->AutoDodgeEnabled()
                     ? "Esquiva automática ATIVADA. Golpes acima de 10% da vida serão testados com D100."
                     : "Esquiva automática DESATIVADA.";
    RefreshUI();
}

void RiftCombatManager::ToggleAutoBattle() {
    if (!playerData_) ResolveReferences();
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return;
    player->ToggleAutoBattle();
    if (player->AutoBattleEnabled()) {
        combatLog_ = "BATALHA AUTOMÁTICA ATIVADA. Poção em " +
                     std::to_string(Engine::RoundToInt(100.0f * AutoPotionThresholdV20())) +
                     "% de HP e regras avançadas ativas.";
        // The first decision still waits for the usual pause. Outside a run, or during a jump,
        // this call starts nothing.
        ScheduleAutoBattleFlow();
    } else {
        combatLog_ = "BATALHA AUTOMÁTICA DESATIVADA.";
        // Drops a decision still in its pause, so that it does not stay pending after the switch
        // is off.
        CancelAutoBattleRoutine();
    }
    RefreshUI();
}

void RiftCombatManager::CycleCombatSpeed() {
    if (!playerData_) ResolveReferences();
    Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return;
    const std::int32_t speed = player->CycleRiftSpeedMultiplier();
    combatLog_ = "Velocidade da Fenda: x" + std::to_string(speed) + ".";
    RefreshUI();
}

// ---- Settings read by the decisions

float RiftCombatManager::AutoPotionThresholdV20() const {
    // The player's own setting wins. The manager's field is only the fallback without player data,
    // and is clamped to 0 to 1 because the callers compare it with a health fraction.
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->V20AutoPotionThreshold01() : Engine::Clamp01(autoPotionThreshold_);
}

std::int32_t RiftCombatManager::AutoPotionReserveV20() const {
    const Player::PlayerData* player = playerData_.Get();
    return player != nullptr ? player->V20AutoPotionReserve() : 0;
}

bool RiftCombatManager::AutoContinueFloorsV20() const {
    const Player::PlayerData* player = playerData_.Get();
    // Without player data the floors continue by themselves.
    return player == nullptr || player->V20AutoContinueFloors();
}

// ---- Scheduling

void RiftCombatManager::ScheduleAutoBattleFlow() {
    // The Running test keeps at most one decision pending, so callers may ask repeatedly without
    // causing two rolls for one turn.
    if (!runActive_ || jumpActive_ || !AutoBattleEnabled() || autoBattleRoutine_.Running()) return;
    autoBattleRoutine_ = StartRoutine(AutoBattleFlowRoutine());
}

void RiftCombatManager::CancelAutoBattleRoutine() {
    StopRoutine(autoBattleRoutine_);
    autoBattleRoutine_ = {};
}

void RiftCombatManager::SetV20AutoConfigurationOpen(bool open) {
    v20AutoConfigurationOpen_ = open;
    // While the configuration is open, a decision that comes due ends without acting and without
    // scheduling another. Closing it must therefore schedule anew, or the battle would stand still
    // with its switch on.
    if (!open && runActive_ && AutoBattleEnabled()) ScheduleAutoBattleFlow();
}

Engine::Routine RiftCombatManager::AutoBattleFlowRoutine() {
    // The run, the phase and the switches may all change during this pause, so everything is
    // tested after it and nothing is carried over from before.
    co_await WaitForCombatSeconds(autoBattleDecisionDelay_);
    // Cleared first, so that the action below may schedule the next decision.
    autoBattleRoutine_ = {};
    // The stop rules come last because they act as well as test: they may switch the battle off.
    // The handle is already empty by then, so the cancel inside StopAutoBattleV20 does not reach
    // the routine that is running this line.
    if (!runActive_ || !AutoBattleEnabled() || EvaluateV20AutoStopBeforeDecision()) co_return;
    // Only these two phases lead to an action. In any other the routine just ends, and the battle
    // goes on when ScheduleAutoBattleFlow is called again.
    if (phase_ == RiftCombatPhase::FloorCleared) {
        if (AutoContinueFloorsV20()) ContinueToNextFloor();
    } else if (phase_ == RiftCombatPhase::PlayerTurn) {
        // A potion that cannot be drunk (every one of them worn, say) must not stall the battle: roll.
        const bool drink =
            PlayerHealthFraction() < AutoPotionThresholdV20() && PotionCount() > AutoPotionReserveV20();
        // With a threshold of 0.35 and a reserve of 2, a player at 30% health drinks while holding
        // 3 potions but rolls with 2, since the reserve is never touched.
        if (!drink || !TryUsePotion()) RollDice();
    }
}

float RiftCombatManager::PlayerHealthFraction() const {
    const std::int32_t maximum = PlayerMaxHealth();
    // Both values are converted before the division, so 45 of 60 gives 0.75 and not 0. A maximum
    // of 0 reads as full health, which avoids the division and does not look like an emergency.
    return maximum > 0 ? static_cast<float>(PlayerCurrentHealth()) / static_cast<float>(maximum) : 1.0f;
}

// ---- Stop rules

std::string RiftCombatManager::StopAutoBattleV20(std::string_view reason) {
    // The setting is touched only while it is on, but the pending decision is cancelled below in
    // either case.
    if (Player::PlayerData* player = playerData_.Get(); player != nullptr && player->AutoBattleEnabled()) {
        player->SetAutoBattleEnabled(false, true);
    }
    CancelAutoBattleRoutine();
    const std::string trimmed(Engine::Trim(reason));
    std::string shown = trimmed.empty() ? "regra de segurança" : trimmed;
    combatLog_ = "BATALHA AUTOMÁTICA DESATIVADA — " + shown + ".";
    RefreshUI();
    // During a jump the stop is written to the log but not shown on the screen.
    if (RiftCombatScreen* screen = combatUI_.Get(); screen != nullptr && !jumpActive_)
        screen->ShowV20AutoStop(shown);
    // The text is never empty, so EvaluateV20AutoStopAtFloorStart can pass it on as the sign of a
    // stop, with an empty string meaning that no rule fired.
    return shown;
}

std::string RiftCombatManager::EvaluateV20AutoStopAtFloorStart(bool bossFloor) {
    const Player::PlayerData* player = playerData_.Get();
    if (player == nullptr || !player->AutoBattleEnabled()) return {};
    // Reaching the chosen level is enough: a limit of 50 fires at 50. This rule precedes the boss
    // rule, so a floor that meets both gives the power as its reason.
    if (player->V20AutoStopAtPowerEnabled() && powerLevel_ >= player->V20AutoStopPowerLevel()) {
        return StopAutoBattleV20("Power " + std::to_string(powerLevel_) + " alcançado");
    }
    if (bossFloor && player->V20AutoStopBeforeBoss()) {
        return StopAutoBattleV20("Boss encontrado no Power " + std::to_string(powerLevel_));
    }
    return {};
}

bool RiftCombatManager::EvaluateV20AutoStopBeforeDecision() {
    // True here only holds the decision back; the automatic battle stays switched on, unlike in
    // the cases below.
    if (v20AutoConfigurationOpen_) return true;
    const Player::PlayerData* player = playerData_.Get();
    if (player == nullptr || !player->AutoBattleEnabled()) return false;
    const float health = PlayerHealthFraction();
    // The limit itself counts: at 20 percent, 24 of 120 health stops the battle. This runs before
    // the potion choice, so a stop limit at or above the potion threshold ends the battle where it
    // would otherwise drink.
    if (player->V20AutoStopLowHealthEnabled() &&
        health <= static_cast<float>(player->V20AutoStopLowHealthPercent()) / 100.0f) {
        StopAutoBattleV20("HP crítico: " + std::to_string(Engine::RoundToInt(100.0f * health)) + "%");
        return true;
    }
    // Looks at the whole stock, not at the reserve: with 2 potions and a reserve of 2 the battle
    // goes on, it merely stops drinking.
    if (player->V20AutoStopIfNoPotions() && PotionCount() <= 0) {
        StopAutoBattleV20("sem poções disponíveis");
        return true;
    }
    return false;
}

// ---- Celebrations

void RiftCombatManager::NotifyV20PowerReached(std::int32_t powerLevel, bool bossFloor) {
    RiftCombatScreen* screen = combatUI_.Get();
    // A boss floor is announced at any level, other floors only at a milestone: 25 is shown, 26
    // only with a boss.
    if (screen != nullptr && (IsPowerMilestone(powerLevel) || bossFloor)) {
        screen->ShowV20PowerMilestone(powerLevel, bossFloor);
    }
}

void RiftCombatManager::NotifyV20EnemyDefeated(bool boss, std::int32_t runLevelsGained,
                                               std::int32_t permanentLevelsGained, std::int32_t oldLevel,
                                               std::int32_t newLevel) {
    RiftCombatScreen* screen = combatUI_.Get();
    if (screen != nullptr) {
        screen->ShowV20EnemyCelebration(runEnemiesDefeated_, boss, runLevelsGained, permanentLevelsGained);
    }
    Player::PlayerData* player = playerData_.Get();
    if (newLevel > oldLevel && player != nullptr && screen != nullptr) {
        const RPG::PlayerRankTier before = player->GetPlayerRankForLevel(oldLevel);
        const RPG::PlayerRankTier after = player->GetPlayerRankForLevel(newLevel);
        // Ranks are compared by the level they start at, so a level gained within one rank shows
        // nothing, and a leap over several ranks shows only the last.
        if (before.minLevel < after.minLevel)
            screen->ShowV20RankUp(after.DisplayName(), newLevel, after.accent);
    }
    // Checked after the celebrations, so the kill and a new rank are handed to the screen before
    // the stop notice.
    if (boss && player != nullptr && player->AutoBattleEnabled() && player->V20AutoStopAfterBoss()) {
        StopAutoBattleV20("Boss derrotado");
    }
}

// ---- Turn statistics

void RiftCombatManager::ResetV20RunState() {
    v20CurrentDamagePerTurn_ = v20BestDamagePerTurnRun_ = 0;
    v20TotalDamageAcrossTurns_ = 0;
    v20MeasuredPlayerTurns_ = v20VisualCombo_ = v20CriticalChain_ = 0;
    // The announced steps must fall with the counters; a leftover 50 would silence the steps 5 to
    // 50 of the next run.
    v20LastComboMilestone_ = v20LastCriticalMilestone_ = 0;
    v20AutoConfigurationOpen_ = false;
}

void RiftCombatManager::RegisterV20PlayerTurnPerformance(std::int32_t actualDamage,
                                                         std::int32_t visualHitCount,
                                                         std::int32_t naturalTwentyCount,
                                                         std::int32_t barrierLayersBroken, bool enemyKilled) {
    const std::int32_t dpt = std::max(0, actualDamage);
    v20MeasuredPlayerTurns_ = Engine::SaturatingAdd(v20MeasuredPlayerTurns_, 1);
    v20CurrentDamagePerTurn_ = dpt;
    v20TotalDamageAcrossTurns_ = Engine::SaturatingAdd<std::int64_t>(v20TotalDamageAcrossTurns_, dpt);
    v20BestDamagePerTurnRun_ = std::max(v20BestDamagePerTurnRun_, dpt);
    const std::int32_t broken = std::max(0, barrierLayersBroken);
    // Breaking a barrier layer keeps the combo alive even when no damage got through.
    if (actualDamage > 0 || barrierLayersBroken > 0) {
        // Three hits and one broken layer add 4. A turn that did something adds at least 1, even
        // if it reports no hits.
        v20VisualCombo_ = Engine::SaturatingAdd(
            v20VisualCombo_, std::max(1, Engine::SaturatingAdd(std::max(0, visualHitCount), broken)));
    } else {
        v20VisualCombo_ = 0;
        // Forgotten along with the combo, so that the next one announces its steps from 5 again.
        v20LastComboMilestone_ = 0;
    }
    if (naturalTwentyCount > 0) {
        // Grows by the number of twenties, not by one per turn: two in one turn make a chain of 2
        // at once. A turn without any breaks it.
        v20CriticalChain_ = Engine::SaturatingAdd(v20CriticalChain_, naturalTwentyCount);
    } else {
        v20CriticalChain_ = 0;
        v20LastCriticalMilestone_ = 0;
    }
    Player::PlayerData* player = playerData_.Get();
    bool newRecord = false;
    if (player != nullptr) {
        // Registered before the screen is filled below, which asks the player data for the
        // all-time best.
        newRecord = player->RegisterV20BestDamagePerTurn(dpt);
        player->RegisterV20BestVisualCombo(v20VisualCombo_);
    }
    const std::int32_t combo = ComboMilestone(v20VisualCombo_);
    const std::int32_t critical = CriticalMilestone(v20CriticalChain_);
    // A step is reported once, on the turn that passes the last one: going from 8 to 12 reports
    // 10, and going on to 14 reports 0.
    const std::int32_t reportedCombo = combo > v20LastComboMilestone_ ? combo : 0;
    const std::int32_t reportedCritical = critical > v20LastCriticalMilestone_ ? critical : 0;
    v20LastComboMilestone_ = std::max(v20LastComboMilestone_, combo);
    v20LastCriticalMilestone_ = std::max(v20LastCriticalMilestone_, critical);

    if (RiftCombatScreen* screen = combatUI_.Get()) {
        RiftTurnPerformance turn;
        turn.damagePerTurn = dpt;
        turn.bestDamagePerTurnRun = v20BestDamagePerTurnRun_;
        turn.bestDamagePerTurnAllTime = BestDamagePerTurnAllTimeV20();
        turn.averageDamagePerTurn = AverageDamagePerTurnV20();
        turn.visualCombo = v20VisualCombo_;
        turn.criticalChain = v20CriticalChain_;
        turn.naturalTwenties = std::max(0, naturalTwentyCount);
        turn.barrierLayersBroken = broken;
        turn.enemyKilled = enemyKilled;
        turn.newRecord = newRecord;
        turn.comboMilestone = reportedCombo;
        turn.criticalMilestone = reportedCritical;
        screen->ShowV20Performance(turn);
    }

    // The stop rules follow the display, so the turn that ends the automatic battle is still
    // shown. At most one fires, in the order twenty, barrier, record; a rule that is switched off
    // lets the next one be tested.
    if (player == nullptr || !player->AutoBattleEnabled()) return;
    if (naturalTwentyCount > 0 && player->V20AutoStopOnNaturalTwenty()) {
        StopAutoBattleV20("20 Natural detectado");
    } else if (barrierLayersBroken > 0 && EnemyIsBoss() && player->V20AutoStopOnBossBarrierBreak()) {
        StopAutoBattleV20("Barreira do Boss quebrada");
    } else if (newRecord && player->V20AutoStopOnNewDptRecord()) {
        StopAutoBattleV20("novo recorde de DPT: " + std::to_string(dpt));
    }
}

std::int32_t RiftCombatManager::CurrentDamagePerTurnV20() const {
    return std::max(0, v20CurrentDamagePerTurn_);
}
std::int32_t RiftCombatManager::BestDamagePerTurnRunV20() const {
    return std::max(0, v20BestDamagePerTurnRun_);
}
std::int32_t RiftCombatManager::VisualComboV20() const { return std::max(0, v20VisualCombo_); }
std::int32_t RiftCombatManager::CriticalChainV20() const { return std::max(0, v20CriticalChain_); }

std::int32_t RiftCombatManager::BestDamagePerTurnAllTimeV20() const {
    const Player::PlayerData* player = playerData_.Get();
    // Without player data the best of this run stands in.
    return player != nullptr ? player->V20BestDamagePerTurn() : BestDamagePerTurnRunV20();
}

std::int32_t RiftCombatManager::AverageDamagePerTurnV20() const {
    // Before the first measured turn there is nothing to divide by. Later, 900 damage over 4 turns
    // gives 225.
    if (v20MeasuredPlayerTurns_ <= 0) return 0;
    // Single precision, and saturated: a total past the 32-bit range still gives a sound average.
    return Engine::RoundToInt(static_cast<float>(v20TotalDamageAcrossTurns_) /
                              static_cast<float>(v20MeasuredPlayerTurns_));
}

std::string RiftCombatManager::GetV20AutoSummary() const {
    const Player::PlayerData* player = playerData_.Get();
    if (player == nullptr) return "AUTO CONFIG";
    // The infinity sign means that no power limit is set. The percentage after it is the potion
    // threshold, not the low-health stop, so a limit of 50 with potions at 35 shows P50 and
    // HP<35%.
    const std::string power =
        player->V20AutoStopAtPowerEnabled() ? "P" + std::to_string(player->V20AutoStopPowerLevel()) : "∞";
    return "AUTO ⚙  " + power + "  •  HP<" + std::to_string(player->V20AutoPotionThresholdPercent()) + "%";
}

}  // namespace Velmo::Combat
