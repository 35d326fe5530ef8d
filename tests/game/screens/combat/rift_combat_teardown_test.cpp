// Everything cosmetic is owned by the screen and undone with it: ending a run in the middle of any effect
// leaves no element, routine or moved sprite behind, and the effects never touch the rolls.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"
#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"
#include "game/rift/rift_enemy_combatant.h"

namespace Velmo::UI::Testing {
namespace {

using Engine::Color;

// StartRun records where the sprites rest, EverythingInFlight disturbs the scene, and
// ExpectNothingLeft compares it with the recorded state. The tests differ in how the run ends in
// between.
class CombatTeardownTest : public CombatScreenFixture {
protected:
    // The order matters: the sprites hang on fighters that exist only once the manager does, and
    // both renderers are handed over before the run begins.
    void StartRun(Save::PlayerSaveData save) {
        Player(save);
        Manager();
        camera = scene.CreateObject("main-camera").AddComponent<Engine::Camera>();
        cameraTransform =
            camera->Object().AddComponent<Engine::Transform>(Engine::Vector3{0.0f, 0.0f, -10.0f});
        for (Engine::Component* fighter : std::initializer_list<Engine::Component*>{
                 manager->RiftPresentationFighter(), scene.FindComponent<Combat::RiftEnemyCombatant>(true)}) {
            auto& sprite = scene.CreateObject("sprite", &fighter->Object());
            // The sprite rests away from the origin, so an effect that put it back to zero instead
            // of to its old place would be noticed.
            sprite.AddComponent<Engine::Transform>(Engine::Vector3{1.0f, 2.0f, 0.0f});
            sprites.push_back(sprite.AddComponent<Engine::SpriteRenderer>());
        }
        // The indices follow the order of the list above: 0 is the player's fighter, 1 the
        // enemy's.
        manager->RiftPresentationFighter()->SetSpriteRenderer(sprites[0]);
        scene.FindComponent<Combat::RiftEnemyCombatant>(true)->SetSpriteRenderer(sprites[1]);
        Screen();
        ui->SetWorldCamera(camera);
        ui->Effects().MutableSettings().v19EnableFullscreenFlash = true;
        manager->SetCombatScreen(ui);
        manager->EnterRift();
        Frames(0.05);
        // The rest positions are read once the run has begun and 0.05 s have passed, so whatever
        // entering the rift does to the sprites is part of the baseline.
        for (const Engine::SpriteRenderer* sprite : sprites)
            rests.push_back(sprite->Object().GetComponent<Engine::Transform>()->localPosition);
    }
    // Every effect at once, a few frames in.
    void EverythingInFlight() {
        RiftCombatEffects& effects = ui->Effects();
        effects.TriggerV19BossEntranceJuice("Rei", 2);
        effects.TriggerV19DamageJuice(true, 40, false, true, "");
        effects.TriggerV19BarrierBreakJuice(1, 1, false);
        effects.TriggerV19AttributeJuice("ESQUIVA", true);
        ui->Overdrive().ShowV20RankUp("LENDA", 30, Color{1, 0.5f, 0.2f, 1});
        Frames(3.0 / 60.0);
        // These checks keep the tests meaningful: if no effect were running, finding nothing left
        // afterwards would prove nothing.
        ASSERT_TRUE(effects.CameraShakeRunning());
        ASSERT_GT(effects.LiveParticleCount(), 0u);
        ASSERT_TRUE(ui->Overdrive().FireworksRunning());
    }
    // Needs a living screen, because it asks the effects and named elements through it. A test
    // that destroys the screen has to check the world by itself.
    void ExpectNothingLeft() {
        RiftCombatEffects& effects = ui->Effects();
        EXPECT_EQ(cameraTransform->localPosition, (Engine::Vector3{0.0f, 0.0f, -10.0f}));
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const Engine::SpriteRenderer* sprite = sprites[i];
            EXPECT_EQ(sprite->Object().GetComponent<Engine::Transform>()->localPosition, rests[i]);
            EXPECT_EQ(sprite->Object().GetComponent<Engine::Transform>()->localScale, Engine::Vector3::One());
            EXPECT_EQ(sprite->tint, Color::White());
        }
        EXPECT_EQ(effects.LiveParticleCount(), 0u);
        EXPECT_EQ(effects.BurstHandleCount(), 0u);
        EXPECT_FALSE(Shown("v20-celebration-layer"));
        EXPECT_FALSE(Shown("v20-auto-config-overlay"));
        EXPECT_FALSE(Shown("jump-to-hard-confirmation"));
        // The count covers the whole scene, so a leftover routine is caught whoever started it.
        EXPECT_EQ(scene.RunningRoutineCount(), 0u);
    }

    Engine::Camera* camera = nullptr;
    Engine::Transform* cameraTransform = nullptr;
    // Both vectors are filled in the same order, and rests[i] belongs to sprites[i].
    std::vector<Engine::SpriteRenderer*> sprites;
    std::vector<Engine::Vector3> rests;
};

TEST_F(CombatTeardownTest, AbandoningARunMidEffectLeavesNothingBehind) {
    StartRun(AccountDocument());
    // The dialog is opened first so that abandoning the run has to close it along with the
    // effects.
    ui->AutoConfigDialog().OnAutoConfigClickedV20();
    EverythingInFlight();
    manager->AbandonRun();
    Frames(0.1);
    ExpectNothingLeft();
}

TEST_F(CombatTeardownTest, ARunEndingMidEffectLeavesNothingBehind) {
    // A rift of one floor won by one natural 20: the run ends and goes back to the city on its own.
    balance.finalPowerLevel = 1;
    balance.baseEnemiesPerFloor = 1;
    Engine::ScriptedRandom dice({20});
    Engine::ScopedRandom loaded(dice);
    StartRun(AccountDocument());
    EverythingInFlight();
    manager->RollDice();
    // Waits at most 600 frames, ten seconds at 60 a second, and stops as soon as the phase is
    // Inactive. The assertion after it reports a run that never ended.
    for (int i = 0; i < 600 && manager->Phase() != Combat::RiftCombatPhase::Inactive; ++i) Frames(1.0 / 60.0);
    ASSERT_FALSE(manager->RunActive());
    Frames(0.1);
    ExpectNothingLeft();
}

TEST_F(CombatTeardownTest, LeavingTheGameMidEffectPutsTheWorldBack) {
    StartRun(AccountDocument());
    EverythingInFlight();
    manager->AbandonRun();
    // No frame passes between abandoning and destroying, so putting the world back cannot wait for
    // a later frame of the screen.
    scene.Destroy(*screenObject);
    screenObject = nullptr;
    // A tick of zero length runs the scene without advancing time, so no effect can pass by simply
    // running out.
    scene.Tick(0.0);
    EXPECT_EQ(cameraTransform->localPosition, (Engine::Vector3{0.0f, 0.0f, -10.0f}));
    for (const Engine::SpriteRenderer* sprite : sprites) EXPECT_EQ(sprite->tint, Color::White());
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

TEST_F(CombatTeardownTest, OneSeedGivesOneRunAtEveryPreset) {
    std::vector<std::string> outcomes;
    for (std::int32_t preset = 0; preset < 4; ++preset) {
        // Seeding again for each preset gives every round the same random sequence. An effect that
        // drew from the global generator would shift the later rolls and change the outcome.
        Engine::SeedGlobalRandom(20261229);
        Save::PlayerSaveData save = AccountDocument();
        save.autoBattleEnabled = true;
        // With automatic battle on, this multiplier lets the rounds play out in 20 s of frames
        // without a click.
        save.riftSpeedMultiplier = 1024;
        save.inventory.emplace_back("health_potion", 3);
        StartRun(save);
        Player::PlayerData::Instance()->SetV20VfxPreset(preset, false);
        Frames(20.0);
        outcomes.push_back(std::to_string(manager->PowerLevel()) + " " +
                           std::to_string(manager->RunEnemiesDefeated()) + " " +
                           std::to_string(manager->PlayerCurrentHealth()) + " " +
                           std::to_string(manager->RunGoldEarned()) + " " + manager->CombatLog());
        if (manager->RunActive()) manager->AbandonRun();
        scene.Destroy(*screenObject);
        screenObject = nullptr;
        scene.Destroy(camera->Object());
        // StartRun appends to both vectors and then uses indices 0 and 1, so entries from the
        // previous round must go before the next one.
        sprites.clear();
        rests.clear();
        scene.Tick(0.0);
        DestroyRun();
    }
    // Equal outcomes could also be equally empty. Four short numbers without a log, such as "1 0
    // 50 0 ", come to nine characters and would fail here.
    EXPECT_GT(outcomes[0].size(), 10u);
    for (std::size_t i = 1; i < outcomes.size(); ++i) EXPECT_EQ(outcomes[i], outcomes[0]) << i;
}

}  // namespace
}  // namespace Velmo::UI::Testing
