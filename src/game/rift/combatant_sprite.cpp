/*
 * Holds a fighter's renderer through a weak handle and searches the object's subtree only when
 * that handle yields nothing, even after an earlier picture was destroyed.
 */
#include "game/rift/combatant_sprite.h"

#include "engine/scene/game_object.h"
#include "engine/scene/weak_handle.h"

namespace Velmo::Combat {

void CombatantSprite::Set(Engine::SpriteRenderer* renderer) { renderer_ = Engine::MakeWeak(renderer); }

void CombatantSprite::ResolveFrom(const Engine::GameObject& object) {
    if (Get() != nullptr) return;
    Set(object.GetComponentInChildren<Engine::SpriteRenderer>(true));
}

}  // namespace Velmo::Combat
