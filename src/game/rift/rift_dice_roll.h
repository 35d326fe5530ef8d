#pragma once

// The dice of the player's attack, shared by the roll and the counter-attack: every D20 and D4 rolled in
// turn on the global dice, natural 1s rerolled while rerolls last, natural 20s breaking the barrier layer
// by layer (or killing outright once none stands), the minimum roll and the face bonuses, the execution
// on a 19, and every damage part reduced against the layers still standing at its place in the roll.
//
// Nothing here touches the fighters or the run: the roll only simulates the barrier, and the caller breaks
// the layers, registers the natural 1s and 20s, fires the heal effects and applies the damage. Apart from
// the dice and the effect chances, which it draws in a fixed order (guaranteed damage, then each D20 with
// its reroll, face bonuses and execution test, then each D4), the result depends on the request alone.

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Combat {

class RiftEnemyCombatant;
class RiftPlayerEffects;

struct RiftDiceRequest {
    // The player's roll hits at its own damage; the counter-attack's dice hit twice as hard.
    static constexpr float PlayerRollMultiplier = 1.0f;
    static constexpr float CounterAttackMultiplier = 2.0f;

    std::int32_t d20Count = 1;
    std::int32_t d4Count = 0;
    // The rounded passive minimum roll; held to 0..19, and a raised face only from 2 on.
    std::int32_t minimumRoll = 0;
    // The enemy's standing layers when the roll starts (0 without an enemy).
    std::int32_t barrierLayers = 0;
    std::int32_t guaranteedDamage = 0;
    // The per-turn flat damage of the player's roll; the counter-attack adds none.
    std::int32_t flatDamage = 0;
    float damageMultiplier = PlayerRollMultiplier;
    // Under an omen the hero lacks, a 20 is an ordinary face and a 19 never executes.
    bool omenIncompatible = false;
    // The player's roll writes its breakdown; the counter-attack writes none.
    bool writeBreakdown = true;
    // Either may be null: no bonuses and no execution without effects, no barrier reduction without an
    // enemy.
    const RiftPlayerEffects* effects = nullptr;
    const RiftEnemyCombatant* enemy = nullptr;
};

struct RiftDiceOutcome {
    // Summed over the parts after the barrier, before the omen's price; held at 2147483647.
    std::int32_t resolvedDamage = 0;
    // Parts that hit: the guaranteed damage, every die but a failed one, the flat damage.
    std::int32_t visualHitCount = 0;
    std::int32_t naturalTwentyCount = 0;
    // Natural 1s shown, rerolled ones included.
    std::int32_t naturalOneCount = 0;
    // Layers the natural 20s broke in the simulation.
    std::int32_t barrierBreakCount = 0;
    std::int32_t startBarrierLayers = 0;
    std::int32_t barrierLayersLeft = 0;
    // A natural 20 rolled once no layer stood.
    bool instantKill = false;
    // A 19 executed once no layer stood.
    bool executeFromNineteen = false;
    // Final faces, in rolling order.
    std::vector<std::int32_t> d20Results;
    std::vector<std::int32_t> d4Results;
    // "D20: 1→14 | 20 QUEBRA | 7    D4: 3 | 1    Garantido: +5    Barreira: 2→1"; empty when not asked.
    std::string breakdown;
};

// Rolls the request's dice. Each reroll spent on a natural 1 comes off rerollsRemaining (one per die at
// most).
RiftDiceOutcome RollRiftDice(const RiftDiceRequest& request, std::int32_t& rerollsRemaining);

}  // namespace Velmo::Combat
