// One trigger per combat event, composed of the layer's primitives. Colours and strengths are the look of
// the fight: gold for a natural 20 and criticals, red for failures and the player's hurt, blue for
// dodges and cracked barriers, violet for a shattered barrier, blood red for a boss.

#include <algorithm>
#include <string>

#include "engine/core/text.h"
#include "game/rift/rift_combat_manager.h"
#include "game/screens/combat/rift_combat_effects.h"
#include "game/screens/combat/rift_combat_ui.h"

namespace Velmo::UI {

using Engine::Color;

namespace {

// Matches `part` anywhere in the text, so a longer phrase that includes the word also counts. The
// comparison is case-sensitive, so callers pass text already raised by UpperOrEmpty.
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Blank text becomes an empty string, in which none of the words looked for below can be found, so
// it falls through to the plain effects.
std::string UpperOrEmpty(std::string_view text) {
    return Engine::IsBlank(text) ? std::string() : Engine::ToUpperInvariant(text);
}

}  // namespace

// Starts the effects for a finished roll. The two flags choose the branch and the counts taken
// from the rolls only scale it, so a roll holding both a 20 and a 1 plays the gold branch alone.
void RiftCombatEffects::TriggerV19DiceResultJuice(const std::vector<std::int32_t>& d20Rolls, bool hasTwenty,
                                                  bool hasOne) {
    if (!settings_.v19CombatJuiceEnabled) return;
    const auto twenties = static_cast<std::int32_t>(std::count(d20Rolls.begin(), d20Rolls.end(), 20));
    const auto ones = static_cast<std::int32_t>(std::count(d20Rolls.begin(), d20Rolls.end(), 1));
    const float F = settings_.v19FlashOpacity;
    const std::int32_t P = settings_.v19CriticalBurstParticles;
    if (hasTwenty) {
        const Color gold{1.0f, 0.76f, 0.22f, 1.0f};
        // Opacities here may exceed 1 once `v19JuiceIntensity` is applied; FlashRoutine clamps the
        // product.
        StartV19Flash(Color{1.0f, 0.88f, 0.55f, 1.0f}, 0.2f, F + 0.12f, true);
        // Each 20 after the first adds 15% to the shake: three of them give 1 + 0.15 * 2 = 1.3
        // times the critical strength. The `max` keeps the factor at 1 when the flag is set but
        // the list holds no 20.
        StartV19CameraShake(0.22f, settings_.v19CriticalCameraShake *
                                       (1.0f + 0.15f * static_cast<float>(std::max(0, twenties - 1))));
        StartV19Impact(twenties < 2 ? "20 NATURAL" : std::to_string(twenties) + "× 20 NATURAL", gold, 0.46f);
        // An empty target places the burst near the middle of the screen, unlike `false`, which
        // means the enemy. With P at 20, two 20s ask for 25 particles; the clamp keeps any setting
        // between 8 and 42.
        StartV19Burst(gold, std::clamp(P + 5 * std::max(0, twenties - 1), 8, 42), std::nullopt, 0.62f);
    } else if (hasOne) {
        const Color red{0.92f, 0.14f, 0.18f, 1.0f};
        StartV19Flash(red, 0.12f, 0.2f, false);
        StartV19CameraShake(0.13f, settings_.v19NormalCameraShake * 0.7f);
        StartV19Impact(ones <= 1 ? "FALHA" : std::to_string(ones) + "× FALHA", red, 0.28f);
    }
}

// Reads the kind of reaction from the title's words. A failure gives the same red flash whatever
// the title says, and a success whose title holds neither word plays nothing. The dodge word is
// tested first, so it wins if both are present.
void RiftCombatEffects::TriggerV19AttributeJuice(std::string_view title, bool success) {
    if (!settings_.v19CombatJuiceEnabled) return;
    const std::string upper = UpperOrEmpty(title);
    if (!success) {
        StartV19Flash(Color{0.78f, 0.1f, 0.13f, 1.0f}, 0.08f, 0.12f, false);
    } else if (Contains(upper, "ESQUIVA")) {
        StartV19Flash(Color{0.3f, 0.78f, 1.0f, 1.0f}, 0.11f, 0.18f, false);
        sprites_.StartV19DodgeSprite();
        StartV19Impact("ESQUIVA", Color{0.38f, 0.86f, 1.0f, 1.0f}, 0.24f);
    } else if (Contains(upper, "CONTRA")) {
        StartV19Flash(Color{1.0f, 0.7f, 0.2f, 1.0f}, 0.11f, 0.18f, false);
        sprites_.StartV19CounterSprite();
        StartV19Impact("CONTRA-ATAQUE", Color{1.0f, 0.72f, 0.24f, 1.0f}, 0.27f);
    }
}

// Only the enemy's turn has effects: the windup sprite for any enemy, plus a faint flash and shake
// when the manager reports a boss. Without a manager the windup still plays.
void RiftCombatEffects::TriggerV19TurnBannerJuice(bool playerTurn) {
    if (!settings_.v19CombatJuiceEnabled || playerTurn) return;
    sprites_.StartV19EnemyWindupSprite();
    const Combat::RiftCombatManager* manager = ui_.Manager();
    if (manager != nullptr && manager->EnemyIsBoss()) {
        StartV19Flash(Color{0.66f, 0.03f, 0.07f, 1.0f}, 0.08f, 0.09f, false);
        StartV19CameraShake(0.1f, settings_.v19NormalCameraShake * 0.45f);
    }
}

// Picks the effects for one damage or heal event. The order of the tests is the priority: heal,
// then no damage, then a hit on the player, then a hit on the enemy. Each of the first three
// returns, so the code at the end can assume a positive amount that landed on the enemy.
void RiftCombatEffects::TriggerV19DamageJuice(bool targetPlayer, std::int32_t amount, bool isHeal,
                                              bool isCritical, std::string_view specialText) {
    if (!settings_.v19CombatJuiceEnabled) return;
    const std::string text = UpperOrEmpty(specialText);
    const float Sn = settings_.v19NormalCameraShake;
    const float Sc = settings_.v19CriticalCameraShake;
    const float F = settings_.v19FlashOpacity;
    const std::int32_t P = settings_.v19CriticalBurstParticles;
    // Heals are handled before the amount is looked at, so a heal of zero still flashes and bursts
    // over its target.
    if (isHeal) {
        const Color green{0.26f, 0.92f, 0.5f, 1.0f};
        StartV19Flash(green, 0.1f, 0.1f, false);
        sprites_.StartV19HealSprite(targetPlayer);
        StartV19Burst(green, 7, targetPlayer, 0.42f);
        return;
    }
    // Without damage there is no shake and no hit sprite; only a text naming a failure gives a
    // brief red flash.
    if (amount <= 0) {
        if (Contains(text, "FALHA")) StartV19Flash(Color{0.84f, 0.1f, 0.14f, 1.0f}, 0.08f, 0.1f, false);
        return;
    }
    if (targetPlayer) {
        // A dodge that still let damage through keeps the camera shake but skips the hit sprite,
        // and its flash is blue instead of red.
        const bool dodged = Contains(text, "ESQUIVA");
        if (!dodged) sprites_.StartV19SpriteHit(true, isCritical);
        if (isCritical) {
            StartV19CameraShake(0.19f, Sc * 0.9f);
        } else {
            StartV19CameraShake(0.13f, Sn);
        }
        if (dodged) {
            StartV19Flash(Color{0.28f, 0.72f, 1.0f, 1.0f}, 0.08f, 0.08f, false);
        } else {
            StartV19Flash(Color{0.78f, 0.035f, 0.055f, 1.0f}, 0.12f, 0.17f, false);
        }
        return;
    }
    // An execution is recognised only by its text and outranks a critical: the sprite takes the
    // stronger hit even when `isCritical` is false, and the critical branch is not reached.
    const bool execution = Contains(text, "HK") || Contains(text, "EXECU");
    sprites_.StartV19SpriteHit(false, isCritical || execution);
    if (execution) {
        const Color white{1.0f, 0.92f, 0.72f, 1.0f};
        StartV19CameraShake(0.28f, Sc * 1.35f);
        StartV19Flash(white, 0.22f, F + 0.16f, true);
        // With P at 40 an execution asks for 48 and is cut to 44, while a critical is cut to 36.
        // Both ceilings stay under the 48 that BurstRoutine enforces itself.
        StartV19Burst(white, std::clamp(P + 8, 12, 44), false, 0.72f);
    } else if (isCritical) {
        const Color gold{1.0f, 0.72f, 0.18f, 1.0f};
        StartV19CameraShake(0.2f, Sc);
        StartV19Flash(gold, 0.14f, F, false);
        StartV19Burst(gold, std::clamp(P, 8, 36), false, 0.5f);
    } else {
        StartV19CameraShake(0.11f, Sn);
    }
}

// Does nothing unless at least one layer broke. `shattered` alone decides between the violet and
// the blue set; the remaining count is not consulted. The sprite hit and the burst both go to the
// enemy side.
void RiftCombatEffects::TriggerV19BarrierBreakJuice(std::int32_t layersBroken, std::int32_t /*remaining*/,
                                                    bool shattered) {
    if (!settings_.v19CombatJuiceEnabled || layersBroken <= 0) return;
    const float F = settings_.v19FlashOpacity;
    const std::int32_t P = settings_.v19CriticalBurstParticles;
    if (shattered) {
        const Color violet{0.8f, 0.48f, 1.0f, 1.0f};
        StartV19Flash(violet, 0.2f, F + 0.1f, true);
        StartV19CameraShake(0.28f, settings_.v19CriticalCameraShake * 1.15f);
        sprites_.StartV19SpriteHit(false, true);
        StartV19Impact("BARREIRA DESTRUÍDA", violet, 0.5f);
        StartV19Burst(violet, std::clamp(P + 6, 12, 42), false, 0.68f);
    } else {
        const Color blue{0.42f, 0.72f, 1.0f, 1.0f};
        StartV19Flash(blue, 0.12f, 0.2f, false);
        StartV19CameraShake(0.17f, settings_.v19NormalCameraShake * 1.25f);
        sprites_.StartV19SpriteHit(false, false);
        StartV19Impact("BARREIRA -" + std::to_string(layersBroken), blue, 0.31f);
        // The burst grows by two particles a layer: one layer gives 10, three give 14, and from
        // seven layers on it stays at 22.
        StartV19Burst(blue, std::min(22, 2 * layersBroken + 8), false, 0.45f);
    }
}

// Neither the name nor the layer count changes the effect. The flash, shake, sprite entrance, word
// and burst are all started at once and run side by side, each for its own duration.
void RiftCombatEffects::TriggerV19BossEntranceJuice(std::string_view /*bossName*/,
                                                    std::int32_t /*barrierLayers*/) {
    if (!settings_.v19CombatJuiceEnabled) return;
    const Color red{0.92f, 0.1f, 0.16f, 1.0f};
    StartV19Flash(red, 0.34f, settings_.v19FlashOpacity + 0.1f, true);
    StartV19CameraShake(0.62f, settings_.v19CriticalCameraShake * 1.3f);
    sprites_.StartV19BossSpriteEntrance();
    StartV19Impact("BOSS", red, 0.7f);
    StartV19Burst(Color{0.76f, 0.18f, 0.28f, 1.0f},
                  std::clamp(settings_.v19CriticalBurstParticles + 4, 12, 40), false, 0.8f);
}

}  // namespace Velmo::UI
