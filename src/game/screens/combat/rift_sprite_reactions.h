#pragma once

// Short reactions of the two fighters' sprites: recoil, squash and tint on a hit, a dodge, a lunge, a
// heal, the enemy's wind-up and a boss's entrance. Each sprite has its rest state captured when a reaction
// starts and at most one reaction at a time: a new one puts the sprite back before capturing it again, so
// reactions never add up and the sprite always returns to where it stood.
//
// The player stands on the left and the enemy on the right, so a hit pushes each away from the other.

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/core/vector.h"
#include "engine/scene/routine.h"
#include "engine/scene/sprite_renderer.h"

namespace Velmo::Combat {
class RiftPlayerCombatant;
class RiftEnemyCombatant;
}  // namespace Velmo::Combat

namespace Velmo::UI {

class RiftCombatUI;
class RiftCombatEffects;

class RiftSpriteReactions {
public:
    RiftSpriteReactions(RiftCombatUI& ui, RiftCombatEffects& effects) : ui_(ui), effects_(effects) {}

    void SetCombatants(Combat::RiftPlayerCombatant* player, Combat::RiftEnemyCombatant* enemy);
    // Finds the missing combatants in the scene and points the two states at their sprites.
    void ResolveV19WorldReferences();

    void StartV19SpriteHit(bool targetPlayer, bool critical);
    void StartV19DodgeSprite();
    void StartV19CounterSprite();
    void StartV19HealSprite(bool targetPlayer);
    void StartV19EnemyWindupSprite();
    void StartV19BossSpriteEntrance();
    // Stops both reactions and puts both sprites back.
    void Stop();

    bool Running(bool player) const { return (player ? player_ : enemy_).routine.Running(); }
    bool Captured(bool player) const { return (player ? player_ : enemy_).captured; }

private:
    enum class Kind { Hit, CriticalHit, Dodge, Counter, Heal, Windup, BossEntrance };

    struct SpriteState {
        Engine::Weak<Engine::SpriteRenderer> renderer;
        Engine::Vector3 baseLocalPosition;
        Engine::Vector3 baseLocalScale = Engine::Vector3::One();
        Engine::Color baseColor = Engine::Color::White();
        bool captured = false;
        Engine::RoutineHandle routine;
    };

    void Start(bool player, Kind kind, float duration);
    bool V19PrepareSpriteState(SpriteState& state);
    static void V19RestoreSpriteState(SpriteState& state);
    Engine::Routine Reaction(bool player, Kind kind, float duration);
    void Apply(SpriteState& state, bool player, Kind kind, float t);

    RiftCombatUI& ui_;
    RiftCombatEffects& effects_;
    Engine::Weak<Combat::RiftPlayerCombatant> playerCombatant_;
    Engine::Weak<Combat::RiftEnemyCombatant> enemyCombatant_;
    SpriteState player_;
    SpriteState enemy_;
};

}  // namespace Velmo::UI
