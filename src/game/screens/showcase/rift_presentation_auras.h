#pragma once

// The two glows behind a Rift hero's battle sprite: a breathing glow in the profile's first colour and a
// turning ring in its second, both swelling while a caption lands. They are child objects of the fighter,
// drawn just under its sprite, and stay with it (deactivated between presentations).

#include "engine/core/lifetime.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "game/definitions/rift_presentation_profile.h"

namespace Velmo::RiftPresentation {

class RiftPresentationAuras {
public:
    // The two sprites, drawn as the glow and ring textures the presentation was made for (128 pixels
    // across at 100 a unit, so 1.28 units).
    static constexpr const char* kGlowSprite = "art/rift/aura_glow.svg";
    static constexpr const char* kRingSprite = "art/rift/aura_ring.svg";
    static constexpr float kSpriteUnits = 1.28f;

    // Makes both objects under the fighter's sprite renderer's fighter once, then activates them.
    void Show(Engine::GameObject& fighter, const Engine::SpriteRenderer& fighterSprite);
    void Hide();
    bool Made() const { return glow_ && ring_; }

    // One frame: place, scale, turn and tint both around `sprite`.
    void Update(const RiftPresentationProfile& profile, const Engine::SpriteRenderer& sprite, double clock,
                float frameSeconds, bool impact);

    Engine::SpriteRenderer* Glow() const { return glow_.Get(); }
    Engine::SpriteRenderer* Ring() const { return ring_.Get(); }

private:
    Engine::Weak<Engine::SpriteRenderer> glow_;
    Engine::Weak<Engine::SpriteRenderer> ring_;
};

}  // namespace Velmo::RiftPresentation
