#pragma once

// The combat screen's effects layer: a full-screen flash, a shake of the world camera, a centred impact
// word with its ring, bursts of glyphs, reactions of the two fighters' sprites and a vignette that pulses
// at low health or through a boss fight. It is cosmetic through and through: nothing in the fight waits
// for it, it never draws from the rolls' random source, and every call starts a routine on the screen and
// returns at once. Its strength is the screen's own settings, never the player's effect preset.
//
// The announcements and the dice call one trigger per event (rift_combat_effect_triggers.cpp); the
// overdrive display calls the primitives with values of its own. The primitives obey the master switch and
// the flash setting whoever calls them. Durations are combat-seconds on the screen's clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/core/vector.h"
#include "engine/scene/routine.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"
#include "game/screens/combat/rift_sprite_reactions.h"

namespace Velmo::Engine {
class Transform;
}

namespace Velmo::UI {

class RiftCombatUI;

class RiftCombatEffects {
public:
    struct Settings {
        bool v19CombatJuiceEnabled = true;
        float v19JuiceIntensity = 1.15f;       // used clamped to 0.25..2
        float v19NormalCameraShake = 0.055f;   // world units
        float v19CriticalCameraShake = 0.12f;  // world units
        float v19SpriteHitDuration = 0.2f;     // combat-seconds
        float v19SpriteShakeDistance = 0.11f;  // world units
        // Visual comfort: off, so that no coloured flash ever covers the whole screen. Impacts, particles
        // and camera shakes do not depend on it.
        bool v19EnableFullscreenFlash = false;
        float v19FlashOpacity = 0.34f;
        std::int32_t v19CriticalBurstParticles = 18;
        float v19LowHealthVignetteOpacity = 0.15f;
        bool v19EnableBossAmbientPulse = true;
    };

    explicit RiftCombatEffects(RiftCombatUI& ui) : ui_(ui), sprites_(ui, *this) {}

    Settings& MutableSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }
    bool Enabled() const { return settings_.v19CombatJuiceEnabled; }
    float V19Intensity() const;

    // Finds or builds the layer's tree as the root's last child; nothing while switched off.
    void InitializeV19Juice();
    // The vignette of this frame; the screen calls it every frame while bound and a run is active.
    void UpdateV19AmbientJuice();
    // Stops and undoes everything: routines, sprites, camera, opacities, live particles.
    void StopV19Juice();

    // ---- Triggers, one per event
    void TriggerV19DiceResultJuice(const std::vector<std::int32_t>& d20Rolls, bool hasTwenty, bool hasOne);
    void TriggerV19AttributeJuice(std::string_view title, bool success);
    void TriggerV19TurnBannerJuice(bool playerTurn);
    void TriggerV19DamageJuice(bool targetPlayer, std::int32_t amount, bool isHeal, bool isCritical,
                               std::string_view specialText);
    void TriggerV19BarrierBreakJuice(std::int32_t layersBroken, std::int32_t remainingLayers, bool shattered);
    void TriggerV19BossEntranceJuice(std::string_view bossName, std::int32_t barrierLayers);

    // ---- Primitives
    void StartV19Flash(Engine::Color colour, float duration, float maxOpacity, bool doubleFlash);
    void StartV19CameraShake(float duration, float amplitude);
    void StartV19Impact(std::string_view text, Engine::Color colour, float duration);
    // Over the player (true), the enemy (false) or the centre (none).
    void StartV19Burst(Engine::Color colour, std::int32_t count, std::optional<bool> targetPlayer,
                       float duration);

    RiftSpriteReactions& Sprites() { return sprites_; }
    // Uniform in [-1, 1) from the screen's visual random source.
    float V19RandomSigned();

    // What runs and what is shown, for tests and the teardown checks.
    bool FlashRunning() const { return flashRoutine_.Running(); }
    bool CameraShakeRunning() const { return cameraRoutine_.Running(); }
    bool ImpactRunning() const { return impactRoutine_.Running(); }
    std::size_t BurstHandleCount() const { return transientRoutines_.size(); }
    std::size_t LiveParticleCount() const;
    bool CameraCaptured() const { return cameraCaptured_; }

    // A flash's opacity at t in 0..1 of its run, before the peak is applied.
    static float FlashCurve(float t, bool doubleFlash);

private:
    struct BurstParticle {
        Engine::Weak<Engine::Label> element;
        float startX = 0, startY = 0, velocityX = 0, velocityY = 0, size = 0, spinSeed = 0;
    };
    struct TransientRoutine {
        std::uint64_t id = 0;
        Engine::RoutineHandle handle;
    };

    Engine::Routine FlashRoutine(Engine::Color colour, float duration, float maxOpacity, bool doubleFlash);
    Engine::Routine CameraShakeRoutine(float duration, float amplitude);
    Engine::Routine ImpactRoutine(std::string text, Engine::Color colour, float duration);
    Engine::Routine BurstRoutine(std::uint64_t id, Engine::Color colour, std::int32_t count,
                                 std::optional<bool> targetPlayer, float duration);
    void DropBurstHandle(std::uint64_t id);
    Engine::Transform* CameraTransform();
    void RestoreCamera();
    float RandomFraction();

    RiftCombatUI& ui_;
    Settings settings_;
    RiftSpriteReactions sprites_;

    Engine::Weak<Engine::Element> juiceLayer_, flashOverlay_, ambientVignette_, centerLayer_, impactRing_,
        burstLayer_;
    Engine::Weak<Engine::Label> impactLabel_;

    Engine::RoutineHandle flashRoutine_, cameraRoutine_, impactRoutine_;
    std::vector<TransientRoutine> transientRoutines_;
    std::uint64_t nextBurstId_ = 1;
    Engine::Vector3 cameraBaseLocalPosition_;
    bool cameraCaptured_ = false;
};

}  // namespace Velmo::UI
