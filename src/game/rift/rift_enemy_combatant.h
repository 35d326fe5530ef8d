#pragma once

// The one enemy fighter of a rift run. The run reconfigures it for every enemy it spawns: name, health,
// damage range, boss flag, the barrier's layers and the share of each hit the barrier absorbs, and the
// template it came from (whose loot table the kill rewards read). The turn engine asks it what a hit does
// against the barrier, takes health and layers off it and rolls its damage; the screen only reads it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/sprite_renderer.h"
#include "game/definitions/enemy_data.h"
#include "game/rift/combatant_sprite.h"

namespace Velmo::Combat {

class RiftEnemyCombatant : public Engine::Component {
public:
    static constexpr std::string_view DefaultDisplayName = "Entidade da Fenda";
    static constexpr float MaxBarrierDamageReduction = 0.95f;

    RiftEnemyCombatant() = default;
    // The renderer the scene names; none means the first one found on the object or below it.
    explicit RiftEnemyCombatant(Engine::SpriteRenderer* spriteRenderer) : sprite_(spriteRenderer) {}

    Engine::SpriteRenderer* SpriteRenderer() const { return sprite_.Get(); }
    // The picture the scene names; without one the fighter takes the first renderer of its object.
    void SetSpriteRenderer(Engine::SpriteRenderer* renderer) { sprite_.Set(renderer); }
    const RPG::EnemyData* SourceData() const { return sourceData_; }
    const std::string& DisplayName() const { return displayName_; }
    std::int32_t MaxHealth() const { return maxHealth_; }
    std::int32_t CurrentHealth() const { return currentHealth_; }
    std::int32_t DamageMin() const { return damageMin_; }
    std::int32_t DamageMax() const { return damageMax_; }
    bool IsBoss() const { return boss_; }
    bool IsDead() const { return currentHealth_ <= 0; }
    std::int32_t MaxBarrierLayers() const { return maxBarrierLayers_ > 0 ? maxBarrierLayers_ : 0; }
    std::int32_t BarrierLayers() const { return barrierLayers_ > 0 ? barrierLayers_ : 0; }
    bool HasRiftBarrier() const { return barrierLayers_ > 0; }
    // 0..0.95.
    float BarrierDamageReduction() const;

    // A new enemy at full health. A blank name becomes "Entidade da Fenda"; health is at least 1; the
    // damage range starts at 0 or more and never runs backwards; layers are at least 0; the reduction is
    // held to 0..0.95 (no number counts as 0). The picture is shown, and the renderer is switched off when
    // there is none.
    void Configure(const Engine::AssetPath& sprite, std::string_view newDisplayName,
                   std::int32_t newMaxHealth, std::int32_t newDamageMin, std::int32_t newDamageMax,
                   const RPG::EnemyData* data, bool isBoss, std::int32_t startingBarrierLayers,
                   float barrierReduction);

    // What one damage part does against the barrier: unchanged while no layer stands (in the count given,
    // or the enemy's own when the override is negative), else the reduction taken off, rounded half to
    // even and at least 1. One layer absorbs as much as ninety.
    std::int32_t CalculateDamageAfterBarrier(std::int32_t damage, std::int32_t barrierLayersOverride) const;
    // Takes up to the health left; answers what was taken (0 for a dead enemy or no damage).
    std::int32_t TakeResolvedDamage(std::int32_t damage);
    // Breaks up to the layers left; answers how many broke.
    std::int32_t BreakBarrierLayers(std::int32_t amount);
    // A kill by the dice, only once no layer stands: answers the health it took.
    std::int32_t InstantKill();
    // A uniform draw of the global dice over DamageMin..DamageMax, both included.
    std::int32_t RollDamage() const;
    // Switches the picture off, at a cleared floor.
    void Hide();

protected:
    void Awake() override;

private:
    CombatantSprite sprite_;
    std::string displayName_{DefaultDisplayName};
    std::int32_t maxHealth_ = 100;
    std::int32_t currentHealth_ = 100;
    std::int32_t damageMin_ = 7;
    std::int32_t damageMax_ = 12;
    bool boss_ = false;
    std::int32_t maxBarrierLayers_ = 0;
    std::int32_t barrierLayers_ = 0;
    float barrierDamageReduction_ = 0.5f;
    const RPG::EnemyData* sourceData_ = nullptr;
};

}  // namespace Velmo::Combat
