/*
 * Each Start call picks a fighter and hands Start a kind and a duration; Start captures the
 * sprite's rest pose and launches a Reaction routine on the combat UI. That routine calls Apply
 * once per frame with progress from 0 towards 1, and restores the pose when time runs out. Apply
 * computes every frame from the captured pose, so capture must come before the routine and the
 * pose must not be recaptured while one is running. The two SpriteState records hold all that the
 * routine, a newer reaction and Stop share.
 */
#include "game/screens/combat/rift_sprite_reactions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/awaitables.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/weak_handle.h"
#include "game/rift/rift_enemy_combatant.h"
#include "game/rift/rift_player_combatant.h"
#include "game/screens/combat/rift_combat_effects.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Engine::Color;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// An object without a Transform is given one, so the callers can read and write a pose without a
// null check.
Engine::Transform& TransformOf(Engine::SpriteRenderer& renderer) {
    Engine::GameObject& object = renderer.Object();
    auto* own = object.GetComponent<Engine::Transform>();
    return own != nullptr ? *own : *object.AddComponent<Engine::Transform>();
}

// Red, green and blue moved toward `to` by w; the alpha stays the captured one.
Color Toward(Color from, Color to, float w) {
    return {from.r + (to.r - from.r) * w, from.g + (to.g - from.g) * w, from.b + (to.b - from.b) * w, from.a};
}

}  // namespace

void RiftSpriteReactions::SetCombatants(Combat::RiftPlayerCombatant* player,
                                        Combat::RiftEnemyCombatant* enemy) {
    playerCombatant_ = Engine::MakeWeak(player);
    enemyCombatant_ = Engine::MakeWeak(enemy);
}

// Combatants already known are kept, and only missing ones are searched for. The renderers are
// read again from the combatants on every call, so a fighter whose renderer was replaced is
// followed from its next reaction on.
void RiftSpriteReactions::ResolveV19WorldReferences() {
    Engine::Scene& scene = ui_.GetScene();
    if (!playerCombatant_)
        playerCombatant_ = Engine::MakeWeak(scene.FindComponent<Combat::RiftPlayerCombatant>(true));
    if (!enemyCombatant_)
        enemyCombatant_ = Engine::MakeWeak(scene.FindComponent<Combat::RiftEnemyCombatant>(true));
    const auto* hero = playerCombatant_.Get();
    const auto* foe = enemyCombatant_.Get();
    player_.renderer = Engine::MakeWeak(hero != nullptr ? hero->SpriteRenderer() : nullptr);
    enemy_.renderer = Engine::MakeWeak(foe != nullptr ? foe->SpriteRenderer() : nullptr);
}

void RiftSpriteReactions::StartV19SpriteHit(bool targetPlayer, bool critical) {
    const float duration = effects_.GetSettings().v19SpriteHitDuration * (critical ? 1.2f : 1.0f);
    Start(targetPlayer, critical ? Kind::CriticalHit : Kind::Hit, duration);
}
// Dodge and counter belong to the player, wind-up and entrance to the enemy; only hits and heals
// take a target.
void RiftSpriteReactions::StartV19DodgeSprite() { Start(true, Kind::Dodge, 0.24f); }
void RiftSpriteReactions::StartV19CounterSprite() { Start(true, Kind::Counter, 0.22f); }
void RiftSpriteReactions::StartV19HealSprite(bool targetPlayer) { Start(targetPlayer, Kind::Heal, 0.3f); }
void RiftSpriteReactions::StartV19EnemyWindupSprite() { Start(false, Kind::Windup, 0.2f); }
void RiftSpriteReactions::StartV19BossSpriteEntrance() { Start(false, Kind::BossEntrance, 0.62f); }

// Preparation has to succeed first, because the routine reads the captured pose on its first
// Apply. The stored handle is what lets a later reaction or Stop end this one.
void RiftSpriteReactions::Start(bool player, Kind kind, float duration) {
    SpriteState& state = player ? player_ : enemy_;
    if (!V19PrepareSpriteState(state)) return;
    state.routine = ui_.StartRoutine(Reaction(player, kind, duration));
}

bool RiftSpriteReactions::V19PrepareSpriteState(SpriteState& state) {
    if (!effects_.Enabled()) return false;
    ResolveV19WorldReferences();
    Engine::SpriteRenderer* renderer = state.renderer.Get();
    if (renderer == nullptr) return false;
    // The old routine is stopped, then the sprite is put back, and only then is the pose captured.
    // Capturing earlier would take a half-finished recoil or tint as the new rest state, and the
    // sprite would stay displaced afterwards.
    ui_.StopRoutine(state.routine);
    state.routine = {};
    V19RestoreSpriteState(state);
    const Engine::Transform& transform = TransformOf(*renderer);
    state.baseLocalPosition = transform.localPosition;
    state.baseLocalScale = transform.localScale;
    state.baseColor = renderer->tint;
    state.captured = true;
    return true;
}

// Clearing `captured` after the write makes a second call do nothing, so a stale pose cannot
// overwrite a position the sprite was given since.
void RiftSpriteReactions::V19RestoreSpriteState(SpriteState& state) {
    Engine::SpriteRenderer* renderer = state.renderer.Get();
    if (!state.captured || renderer == nullptr) return;
    Engine::Transform& transform = TransformOf(*renderer);
    transform.localPosition = state.baseLocalPosition;
    transform.localScale = state.baseLocalScale;
    renderer->tint = state.baseColor;
    state.captured = false;
}

Engine::Routine RiftSpriteReactions::Reaction(bool player, Kind kind, float duration) {
    // The floor keeps the division below defined when a configured duration is zero or negative.
    const float d = std::max(0.01f, duration);
    float elapsed = 0.0f;
    // The pose is applied before each wait, so the reaction shows from t = 0. With d = 0.24 and
    // 0.12 elapsed, t is 0.5. The loop ends before t reaches 1, and the restore after it supplies
    // the final pose.
    while (elapsed < d) {
        SpriteState& state = player ? player_ : enemy_;
        if (!state.renderer) co_return;
        Apply(state, player, kind, std::clamp(elapsed / d, 0.0f, 1.0f));
        co_await Engine::WaitFrames(1);
        elapsed += ui_.VisualDeltaSeconds();
    }
    SpriteState& state = player ? player_ : enemy_;
    V19RestoreSpriteState(state);
    state.routine = {};
}

void RiftSpriteReactions::Apply(SpriteState& state, bool player, Kind kind, float t) {
    Engine::SpriteRenderer* renderer = state.renderer.Get();
    if (renderer == nullptr) return;
    Engine::Transform& transform = TransformOf(*renderer);
    const float I = effects_.V19Intensity();
    const float p = kPi * t;
    // A half sine: 0 at the start, 1 at t = 0.5 and back to 0 at the end, so movements scaled by
    // it leave and return without a jump.
    const float s = std::sin(p);
    float dx = 0.0f, dy = 0.0f, kx = 1.0f, ky = 1.0f;
    Color colour = state.baseColor;
    switch (kind) {
        case Kind::Hit:
        case Kind::CriticalHit: {
            const bool critical = kind == Kind::CriticalHit;
            const float D = effects_.GetSettings().v19SpriteShakeDistance * I * (critical ? 1.65f : 1.0f);
            // The push is leftward for the player and rightward for the enemy, and follows the
            // half sine. The random jitter is strongest at the start and fades out with 1 - t.
            dx = (player ? -0.75f : 0.75f) * D * s + 0.6f * D * (1.0f - t) * effects_.V19RandomSigned();
            dy = 0.45f * D * (1.0f - t) * effects_.V19RandomSigned();
            const float k = 1.0f + s * (critical ? 0.11f : 0.06f);
            // Width loses what height gains: a critical at t = 0.5 has k = 1.11, which gives 0.89
            // wide and 1.11 tall.
            kx = 2.0f - k;
            ky = k;
            const float w = std::clamp((1.0f - t) * (critical ? 0.86f : 0.55f), 0.0f, 1.0f);
            colour =
                Toward(state.baseColor, critical ? Color{1.0f, 0.82f, 0.34f} : Color{1.0f, 0.42f, 0.42f}, w);
            const float a = state.baseColor.a;
            // A critical flickers between 52% and 100% of the rest alpha. A normal hit instead
            // lifts a translucent sprite towards opaque: with a = 0.5 and w = 0.55 the alpha is
            // 0.775, while an opaque sprite stays at 1.
            colour.a = critical ? a * (0.52f + 0.48f * std::fabs(std::sin(9.0f * p))) : a + w * (1.0f - a);
            break;
        }
        case Kind::Dodge: {
            dx = -0.3f * s * I;
            dy = 0.035f * std::sin(2.0f * p);
            const float a = state.baseColor.a;
            // The alpha swings between 0.28 and the rest value seven times over the dodge, and it
            // starts at 0.28, so the sprite goes faint on the first frame.
            colour.a = 0.28f + (a - 0.28f) * std::min(1.0f, std::fabs(std::sin(7.0f * p)));
            break;
        }
        case Kind::Counter:
            dx = 0.28f * s * I;
            kx = 1.0f + 0.08f * s;
            ky = 1.0f - 0.08f * s;
            colour = Toward(state.baseColor, Color{1.0f, 0.78f, 0.32f}, std::clamp(0.65f * s, 0.0f, 1.0f));
            break;
        case Kind::Heal:
            dy = 0.06f * s;
            kx = ky = 1.0f + 0.075f * s;
            colour = Toward(state.baseColor, Color{0.48f, 1.0f, 0.64f}, std::clamp(0.58f * s, 0.0f, 1.0f));
            break;
        case Kind::Windup:
            dx = -0.13f * s * I;
            kx = ky = 1.0f + 0.045f * s;
            colour = Toward(state.baseColor, Color{1.0f, 0.26f, 0.28f}, std::clamp(0.35f * s, 0.0f, 1.0f));
            break;
        case Kind::BossEntrance: {
            dx = I * (1.0f - t) * 0.09f * effects_.V19RandomSigned();
            dy = (1.0f - t) * 0.035f * effects_.V19RandomSigned();
            // The scale grows from 0.86 to an overshoot of 1.08 at t = 0.68, then settles to 1.
            // Both pieces give 1.08 at the joint, so there is no jump; at t = 0.34 the scale is
            // 0.97.
            kx = ky =
                t < 0.68f ? 0.86f + 0.22f * (t / 0.68f) : 1.08f - 0.08f * std::min(1.0f, (t - 0.68f) / 0.32f);
            const float w = std::clamp(0.75f * (1.0f - t) * std::fabs(std::sin(8.0f * kPi * t)), 0.0f, 1.0f);
            colour = Toward(state.baseColor, Color{1.0f, 0.2f, 0.24f}, w);
            break;
        }
    }
    // Offsets and factors go onto the captured pose, not the current one, so frames do not
    // accumulate. Depth position and scale keep their captured values.
    transform.localPosition = state.baseLocalPosition + Engine::Vector3{dx, dy, 0.0f};
    transform.localScale = {state.baseLocalScale.x * kx, state.baseLocalScale.y * ky, state.baseLocalScale.z};
    renderer->tint = colour;
}

// Each routine is stopped before its sprite is restored; otherwise its next frame would write the
// reaction's pose over the restored one.
void RiftSpriteReactions::Stop() {
    for (SpriteState* state : {&player_, &enemy_}) {
        ui_.StopRoutine(state->routine);
        state->routine = {};
        V19RestoreSpriteState(*state);
    }
}

}  // namespace Velmo::UI
