/*
 * Keeps one enemy's fighting state and answers how hits change it. Configure resets the whole
 * state for a new enemy, and the other methods rely on the limits it sets, such as health of at
 * least 1 and an ordered damage range. Working out a hit and applying it are separate steps:
 * CalculateDamageAfterBarrier changes nothing, and TakeResolvedDamage subtracts its amount without
 * looking at the barrier.
 */
#include "game/rift/rift_enemy_combatant.h"

#include <algorithm>
#include <limits>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Velmo::Combat {

namespace {

// 0..0.95; NaN reduces nothing.
float ClampReduction(float reduction) {
    // Written as a negated test because comparisons with NaN are false: a plain "<= 0" check would
    // let NaN through.
    if (!(reduction > 0.0f)) return 0.0f;
    return std::min(reduction, RiftEnemyCombatant::MaxBarrierDamageReduction);
}

}  // namespace

void RiftEnemyCombatant::Awake() { sprite_.ResolveFrom(Object()); }

float RiftEnemyCombatant::BarrierDamageReduction() const { return ClampReduction(barrierDamageReduction_); }

void RiftEnemyCombatant::Configure(const Engine::AssetPath& sprite, std::string_view newDisplayName,
                                   std::int32_t newMaxHealth, std::int32_t newDamageMin,
                                   std::int32_t newDamageMax, const RPG::EnemyData* data, bool isBoss,
                                   std::int32_t startingBarrierLayers, float barrierReduction) {
    sourceData_ = data;
    boss_ = isBoss;
    displayName_ =
        Engine::IsBlank(newDisplayName) ? std::string(DefaultDisplayName) : std::string(newDisplayName);
    maxHealth_ = currentHealth_ = std::max(1, newMaxHealth);
    damageMin_ = std::max(0, newDamageMin);
    // Compared with the minimum already stored, so the order of these two lines matters: an input
    // of 12 and 5 becomes 12..12.
    damageMax_ = std::max(damageMin_, newDamageMax);
    maxBarrierLayers_ = barrierLayers_ = std::max(0, startingBarrierLayers);
    barrierDamageReduction_ = ClampReduction(barrierReduction);
    if (Engine::SpriteRenderer* renderer = sprite_.Get()) {
        renderer->sprite = sprite.Text();
        renderer->SetEnabled(!sprite.Empty());
    }
}

std::int32_t RiftEnemyCombatant::CalculateDamageAfterBarrier(std::int32_t damage,
                                                             std::int32_t barrierLayersOverride) const {
    // An override of 0 means no barrier even if the enemy still has layers; a negative one, such
    // as -1, asks for its own count.
    const std::int32_t layers = barrierLayersOverride >= 0 ? barrierLayersOverride : BarrierLayers();
    const std::int32_t d = std::max(0, damage);
    if (damage < 1 || layers == 0) return d;
    const float kept = 1.0f - BarrierDamageReduction();
    // At a reduction of 0.5, 25 becomes 12.5 and rounds to 12. At 0.95, 1 would round to 0 and is
    // lifted to 1.
    return std::max(1, Engine::RoundToInt(static_cast<float>(d) * kept));
}

std::int32_t RiftEnemyCombatant::TakeResolvedDamage(std::int32_t damage) {
    if (damage <= 0 || IsDead()) return 0;
    // Capping at the health left keeps it from going below 0 and makes the answer the damage
    // really taken, without overkill.
    const std::int32_t applied = std::min(currentHealth_, damage);
    currentHealth_ -= applied;
    return applied;
}

std::int32_t RiftEnemyCombatant::BreakBarrierLayers(std::int32_t amount) {
    if (amount <= 0 || barrierLayers_ <= 0) return 0;
    const std::int32_t broken = std::min(barrierLayers_, amount);
    barrierLayers_ -= broken;
    return broken;
}

std::int32_t RiftEnemyCombatant::InstantKill() {
    // A standing layer blocks the kill, so broken layers must be taken off before this is called.
    if (IsDead() || barrierLayers_ > 0) return 0;
    const std::int32_t amount = currentHealth_;
    currentHealth_ = 0;
    return amount;
}

std::int32_t RiftEnemyCombatant::RollDamage() const {
    auto& dice = Engine::GlobalRandom();
    // The exclusive end of the range cannot pass the 32-bit maximum, so the top of the range is drawn
    // one lower and raised; the minimum is at least 0, so that cannot underflow.
    if (damageMax_ == std::numeric_limits<std::int32_t>::max())
        return dice.Range(damageMin_ - 1, damageMax_) + 1;
    // For a range of 7..12 this draws from 7 up to but not including 13.
    return dice.Range(damageMin_, damageMax_ + 1);
}

void RiftEnemyCombatant::Hide() {
    if (Engine::SpriteRenderer* renderer = sprite_.Get()) renderer->SetEnabled(false);
}

}  // namespace Velmo::Combat
