// The effects layer: its tree, the flash that stays off by default, the shake that always comes home,
// bursts that clean up after themselves, the sprite reactions and the triggers' choices.

#include "game/screens/combat/rift_combat_effects.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"
#include "game/rift/rift_enemy_combatant.h"
#include "game/rift/rift_player_combatant.h"

namespace Velmo::UI::Testing {
namespace {

using Engine::Color;

class CombatEffectsTest : public CombatScreenFixture {
protected:
    // A run on the screen, with a main camera and a sprite for each fighter.
    RiftCombatEffects& StartRun() {
        Player();
        Manager();
        camera = scene.CreateObject("main-camera").AddComponent<Engine::Camera>();
        // The camera rests away from the origin, so a shake that returned it to zero and not to
        // its own place would be noticed.
        cameraTransform =
            camera->Object().AddComponent<Engine::Transform>(Engine::Vector3{0.5f, 0.25f, -10.0f});
        auto* enemy = scene.FindComponent<Combat::RiftEnemyCombatant>(true);
        enemySprite =
            scene.CreateObject("enemy-sprite", &enemy->Object()).AddComponent<Engine::SpriteRenderer>();
        // The sprite and the camera are handed over before EnterRift, so both are in place from
        // the run's first frame.
        enemy->SetSpriteRenderer(enemySprite);
        Screen();
        ui->SetWorldCamera(camera);
        manager->SetCombatScreen(ui);
        manager->EnterRift();
        Frames(0.05);
        return ui->Effects();
    }
    // An element with no opacity set from code counts as 1, so the tests that expect 0 need the
    // effect to have written it.
    float Opacity(std::string_view name) {
        const Engine::StyleValue* value = Named(name).CodeStyle().Find(Engine::StyleProperty::Opacity);
        return value != nullptr ? std::get<float>(*value) : 1.0f;
    }
    // Returns a copy, which lets a test keep the resting position while the camera moves.
    Engine::Vector3 CameraAt() const { return cameraTransform->localPosition; }

    // These stay null in a test that does not call StartRun.
    Engine::Camera* camera = nullptr;
    Engine::Transform* cameraTransform = nullptr;
    Engine::SpriteRenderer* enemySprite = nullptr;
};

TEST_F(CombatEffectsTest, TheLayerLiesOverThePanelsAndNeverTakesThePointer) {
    StartRun();
    const Engine::Element& layer = Named("v19-juice-layer");
    for (const char* name : {"v19-ambient-vignette", "v19-flash-overlay", "v19-burst-layer",
                             "v19-center-layer", "v19-impact-ring", "v19-impact-label"}) {
        EXPECT_EQ(Named(name).Picking(), Engine::PickingMode::Ignore) << name;
    }
    EXPECT_EQ(layer.Picking(), Engine::PickingMode::Ignore);
    // Built after the screen's own panels, so above them.
    const auto& children = panel.Root().Children();
    // Gives the position among the root's children, or the number of children when nothing
    // matches. The assertion on layerAt rules out that second meaning, and areaAt is then covered
    // by having to be smaller.
    const auto index = [&](auto&& match) {
        return std::find_if(children.begin(), children.end(), match) - children.begin();
    };
    const auto layerAt = index([&](const auto& c) { return c.get() == &layer; });
    const auto areaAt = index(
        [](const auto& c) { return c->Name() == "rift-combat-area" || c->Q("rift-combat-area") != nullptr; });
    ASSERT_LT(layerAt, static_cast<std::ptrdiff_t>(children.size()));
    EXPECT_LT(areaAt, layerAt);
}

TEST_F(CombatEffectsTest, ByDefaultNoFlashIsSeenWhileEverythingElsePlays) {
    RiftCombatEffects& effects = StartRun();
    // The arguments are the dice, then the flags for a natural twenty and a natural one. A single
    // twenty gives 18 particles.
    effects.TriggerV19DiceResultJuice({20}, true, false);
    EXPECT_FALSE(effects.FlashRunning());
    EXPECT_TRUE(effects.CameraShakeRunning());
    EXPECT_TRUE(effects.ImpactRunning());
    EXPECT_EQ(effects.LiveParticleCount(), 18u);
    // Checked after each of ten frames, because a short flash could rise and vanish between two
    // distant checks.
    for (int i = 0; i < 10; ++i) {
        Frames(1.0 / 60.0);
        EXPECT_EQ(Opacity("v19-flash-overlay"), 0.0f);
    }
    EXPECT_EQ(TextOf("v19-impact-label"), "20 NATURAL");
}

TEST_F(CombatEffectsTest, ADoubleFlashFollowsItsCurve) {
    // The double curve is the same at one sixth and five sixths, 0.7, and reaches 1 in the middle.
    // The single curve is only at 0.5 by the first of these points.
    EXPECT_NEAR(RiftCombatEffects::FlashCurve(1.0f / 6.0f, false), 0.5f, 1e-5f);
    EXPECT_NEAR(RiftCombatEffects::FlashCurve(1.0f / 6.0f, true), 0.7f, 1e-5f);
    EXPECT_NEAR(RiftCombatEffects::FlashCurve(0.5f, true), 1.0f, 1e-5f);
    EXPECT_NEAR(RiftCombatEffects::FlashCurve(5.0f / 6.0f, true), 0.7f, 1e-5f);

    RiftCombatEffects& effects = StartRun();
    // The flash is off by default, so without this switch the loop below would have nothing to
    // watch.
    effects.MutableSettings().v19EnableFullscreenFlash = true;
    effects.StartV19Flash(Color{1, 0, 0, 1}, 0.6f, 0.4f, true);
    float peak = 0.0f;
    // At 60 frames a second the 0.6 seconds give about 36 samples, one of them close to the middle
    // of the curve. The peak expected there is 0.4 * 1.15 = 0.46, so the requested strength is
    // scaled up by 1.15.
    while (effects.FlashRunning()) {
        Frames(1.0 / 60.0);
        peak = std::max(peak, Opacity("v19-flash-overlay"));
    }
    EXPECT_NEAR(peak, 0.4f * 1.15f, 0.01f);
    EXPECT_EQ(Opacity("v19-flash-overlay"), 0.0f);
}

TEST_F(CombatEffectsTest, RollsOfSeveralTwentiesOrOnesCountThemselves) {
    RiftCombatEffects& effects = StartRun();
    // Only the twenties are counted, so the 7 does not show in the label. Several twenties also
    // give a larger burst, 28 particles against 18 for one.
    effects.TriggerV19DiceResultJuice({20, 7, 20, 20}, true, false);
    EXPECT_EQ(TextOf("v19-impact-label"), "3× 20 NATURAL");
    EXPECT_EQ(effects.LiveParticleCount(), 28u);
    // Clears the first burst so that the count below belongs to the second roll alone, which has a
    // label but no particles.
    effects.StopV19Juice();
    effects.TriggerV19DiceResultJuice({1, 1, 5}, false, true);
    EXPECT_EQ(TextOf("v19-impact-label"), "2× FALHA");
    EXPECT_EQ(effects.LiveParticleCount(), 0u);
}

TEST_F(CombatEffectsTest, BurstsAreBoundedAndDropTheirHandlesWhenTheyEnd) {
    RiftCombatEffects& effects = StartRun();
    // A burst is capped at 48 particles however many are asked for. Asking for none creates no
    // handle either, so the count stays at 1.
    effects.StartV19Burst(Color{1, 1, 1, 1}, 100, std::nullopt, 0.3f);
    EXPECT_EQ(effects.LiveParticleCount(), 48u);
    effects.StartV19Burst(Color{1, 1, 1, 1}, 0, std::nullopt, 0.3f);
    EXPECT_EQ(effects.BurstHandleCount(), 1u);
    // Thirty more bursts run beside the first, giving 31 handles: a new burst does not replace the
    // ones in flight.
    for (int i = 0; i < 30; ++i) effects.StartV19Burst(Color{1, 1, 1, 1}, 3, i % 2 == 0, 0.2f);
    EXPECT_EQ(effects.BurstHandleCount(), 31u);
    // Twice the length of the longest burst, so all of them have ended on their own, with no call
    // to stop them.
    Frames(0.6);
    // A whole run of bursts leaves neither labels nor handles behind.
    EXPECT_EQ(effects.LiveParticleCount(), 0u);
    EXPECT_EQ(effects.BurstHandleCount(), 0u);
}

TEST_F(CombatEffectsTest, AShakeReplacesTheLastOneAndTheCameraAlwaysComesHome) {
    RiftCombatEffects& effects = StartRun();
    const Engine::Vector3 rest = CameraAt();
    effects.StartV19CameraShake(0.5f, 0.3f);
    Frames(3.0 / 60.0);
    // Three frames into the first shake the camera must be off its place, or the replacement below
    // would prove nothing.
    EXPECT_NE(CameraAt(), rest);
    float worst = 0.0f;
    effects.StartV19CameraShake(0.3f, 0.1f);
    while (effects.CameraShakeRunning()) {
        // Keeps the largest distance from rest on either axis. The limit is 0.1 * 1.15 = 0.115,
        // and an offset left over from the stronger first shake of 0.3 could exceed it.
        worst = std::max({worst, std::fabs(CameraAt().x - rest.x), std::fabs(CameraAt().y - rest.y)});
        Frames(1.0 / 60.0);
    }
    // The second shake started from the rest, not from where the first had pushed the camera.
    EXPECT_LE(worst, 0.1f * 1.15f + 1e-5f);
    // The comparison is exact, so the camera has to get its captured position back; adding and
    // removing offsets could leave a rounding error.
    EXPECT_EQ(CameraAt(), rest);
    EXPECT_EQ(CameraAt().z, -10.0f);
}

TEST_F(CombatEffectsTest, WithoutACameraShakesDoNothingAndTheRestPlays) {
    // Starts the run by hand, as StartRun would add a camera. The critical hit below must still
    // give its 18 particles.
    Player();
    Manager();
    Screen();
    manager->SetCombatScreen(ui);
    manager->EnterRift();
    Frames(0.05);
    RiftCombatEffects& effects = ui->Effects();
    effects.TriggerV19DamageJuice(false, 50, false, true, "");
    EXPECT_FALSE(effects.CameraShakeRunning());
    EXPECT_EQ(effects.LiveParticleCount(), 18u);
}

TEST_F(CombatEffectsTest, TheEnemysHitsChooseTheirBranchByText) {
    RiftCombatEffects& effects = StartRun();
    struct Case {
        const char* text;
        bool critical;
        std::size_t particles;
    };
    // The text is matched without regard to case, since "hk" gives the same 26 particles as
    // "CONTRA HK". "CONTRA x2" shows that the word CONTRA alone does not choose that branch: it
    // gets the 18 of a critical hit. A plain hit has no particles but still moves the sprite.
    for (const Case& c : {Case{"CONTRA HK", false, 26}, Case{"hk", false, 26}, Case{"EXECUÇÃO", false, 26},
                          Case{"CONTRA x2", true, 18}, Case{"", false, 0}}) {
        SCOPED_TRACE(c.text);
        // Without this the particles of the previous case would be added to the next count.
        effects.StopV19Juice();
        effects.TriggerV19DamageJuice(false, 40, false, c.critical, c.text);
        EXPECT_EQ(effects.LiveParticleCount(), c.particles);
        EXPECT_TRUE(effects.Sprites().Running(false));
    }
}

TEST_F(CombatEffectsTest, ASpriteReactsAndReturnsToRestEvenWhenInterrupted) {
    RiftCombatEffects& effects = StartRun();
    auto* own = enemySprite->Object().GetComponent<Engine::Transform>();
    // The sprite's object may already have a transform, which is then used; one is added only when
    // it is missing.
    auto& transform = own != nullptr ? *own : *enemySprite->Object().AddComponent<Engine::Transform>();
    // Position, scale and tint all differ from their usual defaults, so a reset to defaults would
    // not pass for a return to rest.
    transform.localPosition = {2.0f, -1.0f, 0.0f};
    transform.localScale = {1.5f, 1.5f, 1.0f};
    enemySprite->tint = Color{0.9f, 0.9f, 0.9f, 0.8f};
    effects.Sprites().StartV19SpriteHit(false, true);
    Frames(2.0 / 60.0);
    // Shows that the hit really moved and tinted the sprite, without which the final comparisons
    // would hold even if nothing had played.
    EXPECT_NE(transform.localPosition, (Engine::Vector3{2.0f, -1.0f, 0.0f}));
    EXPECT_NE(enemySprite->tint, (Color{0.9f, 0.9f, 0.9f, 0.8f}));
    // A new reaction restores the sprite before capturing it, so nothing drifts.
    effects.Sprites().StartV19BossSpriteEntrance();
    Frames(2.0 / 60.0);
    // The third reaction also cuts in after two frames. If any of them captured the sprite in
    // mid-motion, the exact comparisons at the end would fail.
    effects.Sprites().StartV19EnemyWindupSprite();
    Frames(1.0);
    EXPECT_FALSE(effects.Sprites().Running(false));
    EXPECT_EQ(transform.localPosition, (Engine::Vector3{2.0f, -1.0f, 0.0f}));
    EXPECT_EQ(transform.localScale, (Engine::Vector3{1.5f, 1.5f, 1.0f}));
    EXPECT_EQ(enemySprite->tint, (Color{0.9f, 0.9f, 0.9f, 0.8f}));
}

TEST_F(CombatEffectsTest, ADodgedHitShakesButLeavesThePlayerStill) {
    RiftCombatEffects& effects = StartRun();
    auto* fighter = manager->RiftPresentationFighter();
    // StartRun gives a sprite only to the enemy, so the player's is added here. The missing
    // reaction to a dodge then cannot be due to a missing sprite.
    auto* sprite =
        scene.CreateObject("hero-sprite", &fighter->Object()).AddComponent<Engine::SpriteRenderer>();
    fighter->SetSpriteRenderer(sprite);
    effects.TriggerV19DamageJuice(true, 30, false, false, "ESQUIVA -50%");
    EXPECT_FALSE(effects.Sprites().Running(true));
    EXPECT_TRUE(effects.CameraShakeRunning());
    // The same hit without the dodge text does start the reaction, so the text alone made the
    // difference.
    effects.TriggerV19DamageJuice(true, 30, false, false, "");
    EXPECT_TRUE(effects.Sprites().Running(true));
}

TEST_F(CombatEffectsTest, StoppingUndoesEverythingInFlight) {
    RiftCombatEffects& effects = StartRun();
    effects.MutableSettings().v19EnableFullscreenFlash = true;
    const Engine::Vector3 rest = CameraAt();
    effects.TriggerV19BossEntranceJuice("Rei", 3);
    // Both triggers run together, so the stop has to deal with overlapping effects, three frames
    // in and far from their natural end.
    effects.TriggerV19BarrierBreakJuice(2, 1, true);
    Frames(3.0 / 60.0);
    effects.StopV19Juice();
    EXPECT_FALSE(effects.FlashRunning() || effects.CameraShakeRunning() || effects.ImpactRunning());
    // Besides halting the reaction, the stop must let go of the captured resting state, for the
    // sprite here and for the camera below.
    EXPECT_FALSE(effects.Sprites().Running(false) || effects.Sprites().Captured(false));
    EXPECT_EQ(effects.BurstHandleCount(), 0u);
    EXPECT_EQ(effects.LiveParticleCount(), 0u);
    EXPECT_EQ(CameraAt(), rest);
    EXPECT_FALSE(effects.CameraCaptured());
    for (const char* name : {"v19-flash-overlay", "v19-impact-ring", "v19-impact-label"}) {
        EXPECT_EQ(Opacity(name), 0.0f) << name;
    }
}

TEST_F(CombatEffectsTest, TheSwitchTurnsTheWholeLayerOff) {
    RiftCombatEffects& effects = StartRun();
    effects.MutableSettings().v19CombatJuiceEnabled = false;
    effects.TriggerV19BossEntranceJuice("Rei", 3);
    // The burst is also started directly, because the switch has to hold for single effects and
    // not only for the triggers that combine them.
    effects.StartV19Burst(Color{1, 1, 1, 1}, 10, std::nullopt, 0.5f);
    EXPECT_FALSE(effects.CameraShakeRunning() || effects.ImpactRunning() || effects.Sprites().Running(false));
    EXPECT_EQ(effects.LiveParticleCount(), 0u);
}

TEST_F(CombatEffectsTest, TheVignettePulsesRedFromAQuarterOfHealthDuringARun) {
    StartRun();
    // No colour set from code counts as clear, so the vignette may either leave the style out or
    // write a clear colour.
    const auto background = [&] {
        const Engine::StyleValue* value =
            Named("v19-ambient-vignette").CodeStyle().Find(Engine::StyleProperty::BackgroundColor);
        return value != nullptr ? std::get<Color>(*value) : Color::Clear();
    };
    Frames(1.0 / 60.0);
    EXPECT_EQ(background(), Color::Clear());
    Combat::RiftPlayerCombatant& fighter = *manager->RiftPresentationFighter();
    const std::int32_t maximum = manager->PlayerMaxHealth();
    // The maximum must divide by four for health to land exactly on the quarter.
    ASSERT_EQ(maximum % 4, 0);
    // Leaves one point more than a quarter. With a maximum of 100 this is 100 - 25 - 1 = 74 damage
    // and 26 health left, so the vignette stays clear.
    fighter.ApplyResolvedDamage(maximum - maximum / 4 - 1);
    Frames(1.0 / 60.0);
    EXPECT_EQ(background(), Color::Clear());
    // One more point reaches the quarter itself, 25 of 100 in that example, which already counts
    // as low.
    fighter.ApplyResolvedDamage(1);
    ASSERT_EQ(manager->PlayerCurrentHealth() * 4, maximum);
    Frames(1.0 / 60.0);
    const Color low = background();
    EXPECT_EQ(low.r, 0.42f);
    EXPECT_GT(low.a, 0.0f);
    // The pulse may be caught at any strength, so only its bounds are checked: above zero and at
    // most 0.15 * 1.15 = 0.1725.
    EXPECT_LE(low.a, 0.15f * 1.15f + 1e-6f);
    // The test never heals the player, so it is the end of the run that has to clear the vignette.
    manager->AbandonRun();
    Frames(1.0 / 60.0);
    EXPECT_EQ(background(), Color::Clear());
}

}  // namespace
}  // namespace Velmo::UI::Testing
