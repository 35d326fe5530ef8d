#pragma once

// What the run asks of the combat screen. The screen is built in a higher room, so the run declares the
// calls it makes and the screen implements them on a component of the scene, where the run finds it by a
// search for this interface. Every call but two is a notice the screen may show as it likes; the dice and
// the D100 animations return a routine that the run's own routine awaits as a nested step, so that the
// fight goes on only once the player has seen the result (which the run decided before the animation).
//
// Durations are combat-seconds: the screen divides them by the combat speed itself. An animation runs
// nested in the run's routine, which may outlive the screen: it takes what it shows by value and holds
// the screen only weakly. A screen with nothing to animate may return an empty routine; the run then waits
// the duration itself.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/routine.h"

namespace Velmo::Combat {

class RiftCombatManager;

// One measured player turn, for the overdrive display.
struct RiftTurnPerformance {
    std::int32_t damagePerTurn = 0;
    std::int32_t bestDamagePerTurnRun = 0;
    std::int32_t bestDamagePerTurnAllTime = 0;
    std::int32_t averageDamagePerTurn = 0;
    std::int32_t visualCombo = 0;
    std::int32_t criticalChain = 0;
    std::int32_t naturalTwenties = 0;
    std::int32_t barrierLayersBroken = 0;
    bool enemyKilled = false;
    bool newRecord = false;
    // A combo or critical ladder step reached for the first time in the chain; 0 when none.
    std::int32_t comboMilestone = 0;
    std::int32_t criticalMilestone = 0;
};

class RiftCombatScreen {
public:
    virtual ~RiftCombatScreen() = default;

    virtual void SetVisible(bool visible) = 0;
    virtual void ResetOverlays() = 0;
    // Reads whatever it shows from the manager's properties.
    virtual void Refresh(const RiftCombatManager& manager) = 0;

    // Waited on: the final faces in rolling order.
    virtual Engine::Routine PlayDiceRollAnimation(std::vector<std::int32_t> d20Rolls,
                                                  std::vector<std::int32_t> d4Rolls, float duration) = 0;
    // Waited on: a D100 check ("ESQUIVA", "CONTRA-ATAQUE") and whether it passed.
    virtual Engine::Routine PlayAttributeRollAnimation(std::string_view title, std::int32_t finalRoll,
                                                       std::int32_t attributeValue, bool success,
                                                       float duration) = 0;

    // An empty special text shows the number alone.
    virtual void ShowDamagePopup(bool targetPlayer, std::int32_t amount, bool isHeal, bool isCritical,
                                 std::string_view specialText) = 0;
    virtual void PulseCombatant(bool targetPlayer, bool critical) = 0;
    virtual void ShowTurnBanner(std::string_view message, bool playerTurn) = 0;
    virtual void ShowBarrierBreak(std::int32_t layersBroken, std::int32_t remainingLayers,
                                  bool shattered) = 0;
    virtual void ShowBossEntrance(std::string_view bossName, std::int32_t barrierLayers) = 0;
    virtual void ShowRewardToast(std::string_view title, std::string_view subtitle) = 0;
    virtual void ShowV20Performance(const RiftTurnPerformance& turn) = 0;
    virtual void ShowV20EnemyCelebration(std::int32_t kills, bool boss, std::int32_t runLevelsGained,
                                         std::int32_t permanentLevelsGained) = 0;
    virtual void ShowV20RankUp(std::string_view rankName, std::int32_t level, Engine::Color accent) = 0;
    virtual void ShowV20PowerMilestone(std::int32_t power, bool bossFloor) = 0;
    virtual void ShowV20AutoStop(std::string_view reason) = 0;
    virtual void ShowV20PotionUsed(std::int32_t healed) = 0;
};

}  // namespace Velmo::Combat
