#include "game/rift/combatant_sprite.h"

#include "engine/scene/game_object.h"

namespace Velmo::Combat {

void CombatantSprite::Set(Engine::SpriteRenderer* renderer) {
    renderer_ = renderer != nullptr ? Engine::Weak<Engine::SpriteRenderer>(renderer, renderer->Token())
                                    : Engine::Weak<Engine::SpriteRenderer>();
}

void CombatantSprite::ResolveFrom(const Engine::GameObject& object) {
    if (Get() != nullptr) return;
    Set(object.GetComponentInChildren<Engine::SpriteRenderer>(true));
}

}  // namespace Velmo::Combat
