#pragma once

// How the player's damage reaches the enemy: each damage part of a roll is multiplied and reduced against
// the barrier on its own, and the summed damage then pays the omen's price.

#include <cstdint>

namespace Velmo::Combat {

class RiftEnemyCombatant;

// One damage part: max(0, multiplier) × max(0, raw), rounded half to even and held to the 32-bit range;
// 0 when that is not positive, itself without an enemy, else reduced against the layers the roll has
// left standing (at least 1 while any layer stands).
std::int32_t ResolvePlayerDamageAgainstBarrier(const RiftEnemyCombatant* enemy, std::int32_t rawDamage,
                                               std::int32_t simulatedBarrierLayers, float damageMultiplier);

// The summed damage of a roll or counter-attack after the barrier: a tenth, in whole points, under an
// omen the hero lacks (9 gives 0); otherwise unchanged.
std::int32_t ScalePlayerDamageForOmenV26(std::int32_t damage, bool omenIncompatible);

}  // namespace Velmo::Combat
