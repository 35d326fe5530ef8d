/*
 * Keeps the player's health and shield within bounds while hits, heals and level-ups change them.
 * A raw hit goes through mitigation, then the shield, and only the rest reaches health; healing
 * never touches the shield. The functions that change health keep it between 0 and the maximum,
 * and the maximum never falls below 1.
 */
#include "game/rift/rift_player_combatant.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"

namespace Velmo::Combat {

using Engine::SaturatingAdd;

void RiftPlayerCombatant::Awake() { sprite_.ResolveFrom(Object()); }

void RiftPlayerCombatant::Configure(std::int32_t newMaxHealth, std::int32_t startingShield) {
    maxHealth_ = currentHealth_ = std::max(1, newMaxHealth);
    shield_ = std::max(0, startingShield);
}

void RiftPlayerCombatant::SetMaxHealth(std::int32_t newMaxHealth, bool healDifference) {
    const std::int32_t next = std::max(1, newMaxHealth);
    // Both maxima are at least 1, so the gain cannot overflow.
    if (healDifference && next > maxHealth_)
        currentHealth_ = SaturatingAdd(currentHealth_, next - maxHealth_);
    // Lowering the maximum cuts health that no longer fits: 80 of 100 with a new maximum of 60
    // becomes 60 of 60.
    currentHealth_ = std::clamp(currentHealth_, 0, next);
    maxHealth_ = next;
}

std::int32_t RiftPlayerCombatant::CalculateDamageAfterMitigation(std::int32_t rawDamage,
                                                                 std::int32_t flatReduction,
                                                                 float percentReduction,
                                                                 float additionalMultiplier) {
    // The subtraction is done in 64 bits because a very negative raw value less a large reduction
    // would overflow 32 bits. A negative flat reduction counts as 0 and so cannot add damage.
    const std::int64_t reduced = std::int64_t{rawDamage} - std::max(0, flatReduction);
    const std::int32_t base = Engine::SaturatingNarrow<std::int32_t>(std::max<std::int64_t>(0, reduced));
    // A reduction that is no number reduces nothing, and a multiplier that is none multiplies to nothing.
    const float factor =
        !(percentReduction >= 0.0f) ? 1.0f : 1.0f - std::min(percentReduction, 90.0f) / 100.0f;
    const float multiplier =
        std::isnan(additionalMultiplier) ? 0.0f : std::clamp(additionalMultiplier, 0.0f, 10.0f);
    const float scaled = factor * static_cast<float>(base);
    // A raw hit of 50 with 10 flat, 25 percent and a multiplier of 1.5 goes 40, 30, 45. At the 90
    // percent cap, a tenth of the hit still gets through.
    return std::max(0, Engine::RoundToInt(multiplier * scaled));
}

std::int32_t RiftPlayerCombatant::TakeDamage(std::int32_t rawDamage, std::int32_t flatReduction,
                                             float percentReduction, float additionalMultiplier) {
    return ApplyResolvedDamage(
        CalculateDamageAfterMitigation(rawDamage, flatReduction, percentReduction, additionalMultiplier));
}

std::int32_t RiftPlayerCombatant::ApplyResolvedDamage(std::int32_t damage) {
    std::int32_t result = std::max(0, damage);
    // A shield of 30 against a hit of 50 drops to 0, health loses 20 and 20 is returned.
    if (result > 0 && shield_ > 0) {
        const std::int32_t absorbed = std::min(shield_, result);
        shield_ -= absorbed;
        result -= absorbed;
    }
    currentHealth_ = std::max(0, currentHealth_ - result);
    return result;
}

std::int32_t RiftPlayerCombatant::Heal(std::int32_t amount) {
    // A dead fighter stays dead: healing cannot bring health back above 0.
    if (amount <= 0 || IsDead()) return 0;
    const std::int32_t before = currentHealth_;
    currentHealth_ = std::min(maxHealth_, SaturatingAdd(currentHealth_, amount));
    // The difference leaves out overheal, so 20 points at 95 of 100 report 5.
    return currentHealth_ - before;
}

void RiftPlayerCombatant::AddShield(std::int32_t amount) {
    if (amount > 0) shield_ = SaturatingAdd(shield_, amount);
}

}  // namespace Velmo::Combat
