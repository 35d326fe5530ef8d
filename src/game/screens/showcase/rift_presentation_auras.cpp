/*
 * Keeps two child sprites fitted around a fighter's sprite: Show makes them or wakes the existing
 * ones, Update refits them every frame, and Hide only deactivates them. Both are held by weak
 * handles, so an aura that has been destroyed reads as null and the next Show makes it afresh.
 * Update does nothing until both exist, so Show has to come first.
 */
#include "game/screens/showcase/rift_presentation_auras.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/weak_handle.h"

namespace Velmo::RiftPresentation {

namespace {

Engine::SpriteRenderer* MakeAura(Engine::GameObject& fighter, const char* name, const char* sprite,
                                 const Engine::SpriteRenderer& fighterSprite) {
    Engine::GameObject& object = fighter.GetScene().CreateObject(name, &fighter);
    object.AddComponent<Engine::Transform>();
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>(sprite);
    if (renderer == nullptr) return nullptr;
    renderer->sortingLayer = fighterSprite.sortingLayer;
    renderer->sortingOrder = fighterSprite.sortingOrder - 1;
    renderer->size =
        Engine::Vector2{RiftPresentationAuras::kSpriteUnits, RiftPresentationAuras::kSpriteUnits};
    return renderer;
}

// The centre and world size of what the renderer draws; a renderer without a size of its own counts as
// the smallest box the auras take.
struct Bounds {
    Engine::Vector3 centre;
    Engine::Vector2 size;
};

Bounds BoundsOf(const Engine::SpriteRenderer& sprite) {
    Bounds bounds{Engine::WorldPositionOf(sprite.Object()), {0.0f, 0.0f}};
    if (sprite.size) {
        Engine::Vector3 scale = Engine::Vector3::One();
        if (const Engine::Transform* placing = Engine::PlacingTransform(sprite.Object()))
            scale = placing->WorldScale();
        // A mirrored sprite has a negative scale, hence the absolute values: 2 wide at scale -1.5
        // counts as 3.
        bounds.size = {std::fabs(sprite.size->x * scale.x), std::fabs(sprite.size->y * scale.y)};
    }
    return bounds;
}

// Takes the centre in world space and converts it to the parent's space. `scale` replaces the
// local scale, while `turn` is added, in degrees, to the rotation already there.
void Place(Engine::SpriteRenderer& aura, Engine::Vector3 centre, Engine::Vector2 scale, float turn) {
    auto* transform = aura.Object().GetComponent<Engine::Transform>();
    if (transform == nullptr) return;
    const Engine::Transform* parent = transform->ParentTransform();
    const auto local = parent != nullptr ? parent->InverseTransformPoint(centre) : std::optional(centre);
    // When the parent yields no local point the old position stays; the aura keeps its own z
    // either way.
    if (local) transform->localPosition = {local->x, local->y, transform->localPosition.z};
    transform->localScale = {scale.x, scale.y, 1.0f};
    // Wrapping keeps the angle from growing until float precision suffers: 350 + 20 becomes 10.
    transform->localRotation = std::fmod(transform->localRotation + turn, 360.0f);
}

}  // namespace

void RiftPresentationAuras::Show(Engine::GameObject& fighter, const Engine::SpriteRenderer& fighterSprite) {
    if (!glow_) {
        if (auto* glow = MakeAura(fighter, "Rift Primary Aura", kGlowSprite, fighterSprite))
            glow_ = Engine::MakeWeak(*glow);
    }
    if (!ring_) {
        if (auto* ring = MakeAura(fighter, "Rift Secondary Ring", kRingSprite, fighterSprite))
            ring_ = Engine::MakeWeak(*ring);
    }
    for (Engine::SpriteRenderer* aura : {glow_.Get(), ring_.Get()}) {
        if (aura != nullptr) aura->Object().SetActive(true);
    }
}

void RiftPresentationAuras::Hide() {
    for (Engine::SpriteRenderer* aura : {glow_.Get(), ring_.Get()}) {
        if (aura != nullptr) aura->Object().SetActive(false);
    }
}

void RiftPresentationAuras::Update(const RiftPresentationProfile& profile,
                                   const Engine::SpriteRenderer& sprite, double clock, float frameSeconds,
                                   bool impact) {
    Engine::SpriteRenderer* glow = glow_.Get();
    Engine::SpriteRenderer* ring = ring_.Get();
    if (glow == nullptr || ring == nullptr) return;
    // Copied again each frame because the fighter's layer or order may change after Show.
    for (Engine::SpriteRenderer* aura : {glow, ring}) {
        aura->sortingLayer = sprite.sortingLayer;
        aura->sortingOrder = sprite.sortingOrder - 1;
    }
    const Bounds bounds = BoundsOf(sprite);
    // Floors for tiny or sizeless sprites: 0 by 0 becomes 1.0 by 1.4.
    const Engine::Vector2 size{std::max(1.0f, bounds.size.x), std::max(1.4f, bounds.size.y)};
    const float pulse = impact ? 1.23f : 1.0f;
    const auto c = static_cast<float>(clock);
    // Swings between 0.925 and 1.075, once in about 1.6 seconds of the clock.
    const float breath = 1.0f + 0.075f * std::sin(3.9f * c);
    // Scales of the 1.28-unit textures, as they were drawn for.
    const Engine::Vector2 glowScale{size.x * 1.75f * breath * pulse, size.y * 1.38f * breath * pulse};
    // The ring pulses but does not breathe. For a sprite 2 wide the scale is 2 × 1.55 / 1.28,
    // about 2.42, which on a 1.28-unit texture spans 3.1 units before the parent's scale.
    const Engine::Vector2 ringScale{size.x * 1.55f / 1.28f * pulse, size.y * 1.15f / 1.28f * pulse};
    // The sign sets the direction: a frame of 1/60 s turns the ring about 0.62 degrees one way, or
    // 0.22 the other for the silent style.
    const float degreesPerSecond =
        profile.signatureStyle == RiftSignatureStyle::VaeltrizSilentPeace ? -13.0f : 37.0f;
    Place(*glow, bounds.centre, glowScale, 0.0f);
    Place(*ring, bounds.centre, ringScale, frameSeconds * degreesPerSecond);

    // The sine moves the factor between 0.20 and 0.32, so an intensity of 1 never reaches the
    // clamp.
    glow->tint = profile.primaryColor.WithAlpha(
        Engine::Clamp01(profile.auraIntensity * (0.26f + 0.06f * std::sin(4.0f * c))));
    ring->tint = profile.secondaryColor.WithAlpha(Engine::Clamp01(profile.auraIntensity * 0.58f));
}

}  // namespace Velmo::RiftPresentation
