#pragma once

// The player's fighter in a rift run: health, a shield that absorbs hits before health, the mitigation of
// the enemy's hits and healing. The run configures it at the start, grows it on level-ups and lets the turn
// engine hit and heal it; it schedules nothing and never talks to the screen, which only reads it (and its
// picture, for hit effects and the hero's presentation).
//
// Every sum saturates at the 32-bit bounds, so a heal or a shield that would pass 2147483647 stops there.

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/sprite_renderer.h"
#include "game/rift/combatant_sprite.h"

namespace Velmo::Combat {

class RiftPlayerCombatant : public Engine::Component {
public:
    RiftPlayerCombatant() = default;
    // The renderer the scene names; none means the first one found on the object or below it.
    explicit RiftPlayerCombatant(Engine::SpriteRenderer* spriteRenderer) : sprite_(spriteRenderer) {}

    Engine::SpriteRenderer* SpriteRenderer() const { return sprite_.Get(); }
    // The picture the scene names; without one the fighter takes the first renderer of its object.
    void SetSpriteRenderer(Engine::SpriteRenderer* renderer) { sprite_.Set(renderer); }
    std::int32_t MaxHealth() const { return maxHealth_; }
    std::int32_t CurrentHealth() const { return currentHealth_; }
    std::int32_t Shield() const { return shield_; }
    bool IsDead() const { return currentHealth_ <= 0; }

    // A run's start: full health at max(1, newMaxHealth) and a shield of max(0, startingShield).
    void Configure(std::int32_t newMaxHealth, std::int32_t startingShield);
    // A new maximum of at least 1. With healDifference, a higher maximum also raises the health by the
    // gain; the health then stays within 0..the new maximum.
    void SetMaxHealth(std::int32_t newMaxHealth, bool healDifference);

    // What a raw hit becomes: less the flat reduction (never below 0), times the share the percent
    // reduction (at most 90, ignored when negative) leaves, times the multiplier (0..10), rounded half to
    // even and held to 0..2147483647. Single precision, in that order.
    static std::int32_t CalculateDamageAfterMitigation(std::int32_t rawDamage, std::int32_t flatReduction,
                                                       float percentReduction, float additionalMultiplier);
    // The enemy's hit: mitigated, then applied. Answers the damage that got past the shield.
    std::int32_t TakeDamage(std::int32_t rawDamage, std::int32_t flatReduction, float percentReduction,
                            float additionalMultiplier);
    // The shield absorbs first, the rest comes off health (never below 0). Answers what passed the shield,
    // also when it is more than the health that was left.
    std::int32_t ApplyResolvedDamage(std::int32_t damage);
    // Answers the health actually restored: nothing for a non-positive amount or a dead fighter, and never
    // above the maximum.
    std::int32_t Heal(std::int32_t amount);
    void AddShield(std::int32_t amount);

protected:
    void Awake() override;

private:
    CombatantSprite sprite_;
    std::int32_t maxHealth_ = 100;
    std::int32_t currentHealth_ = 100;
    std::int32_t shield_ = 0;
};

}  // namespace Velmo::Combat
