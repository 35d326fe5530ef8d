#pragma once

// The picture of a fighter. A scene may name the renderer outright; when it does not, a fighter takes the
// first one on its own object or below it, so a fighter object built from a picture and a child needs no
// wiring. The renderer is held weakly: a picture destroyed with its child reads as none.

#include "engine/core/lifetime.h"
#include "engine/scene/sprite_renderer.h"

namespace Velmo::Combat {

class CombatantSprite {
public:
    CombatantSprite() = default;
    explicit CombatantSprite(Engine::SpriteRenderer* renderer) { Set(renderer); }

    Engine::SpriteRenderer* Get() const { return renderer_.Get(); }
    void Set(Engine::SpriteRenderer* renderer);
    // Keeps a renderer already set; otherwise takes the first of the object's subtree, inactive parts
    // included, or none.
    void ResolveFrom(const Engine::GameObject& object);

private:
    Engine::Weak<Engine::SpriteRenderer> renderer_;
};

}  // namespace Velmo::Combat
