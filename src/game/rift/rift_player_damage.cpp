/*
 * Turns one raw damage part into what the barrier lets through, and separately applies the omen's
 * price to a finished sum.
 */
#include "game/rift/rift_player_damage.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/rift/rift_enemy_combatant.h"
#include "game/rift/rift_omen_combat_modifier.h"

namespace Velmo::Combat {

std::int32_t ResolvePlayerDamageAgainstBarrier(const RiftEnemyCombatant* enemy, std::int32_t rawDamage,
                                               std::int32_t simulatedBarrierLayers, float damageMultiplier) {
    // std::max keeps its first argument against NaN, so a multiplier that is no number counts as 0.
    const float multiplier = std::max(0.0f, damageMultiplier);
    // Rounding happens before the barrier: 5 at a multiplier of 0.5 is 2.5 and becomes 2.
    const std::int32_t amount = Engine::RoundToInt(multiplier * static_cast<float>(std::max(0, rawDamage)));
    if (amount <= 0) return 0;
    if (enemy == nullptr) return amount;
    return enemy->CalculateDamageAfterBarrier(amount, simulatedBarrierLayers);
}

// Pass the sum, not the parts: 9 and 9 together give 1, but scaled one by one they give 0.
std::int32_t ScalePlayerDamageForOmenV26(std::int32_t damage, bool omenIncompatible) {
    return RiftOmenCombatModifier::ReduceDealtDamage(damage, omenIncompatible);
}

}  // namespace Velmo::Combat
