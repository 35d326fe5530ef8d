// The jump confirmation and the automatic battle's settings dialog, driven through their own controls.

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "engine/core/text.h"
#include "engine/ui/event.h"
#include "engine/ui/integer_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/log_expectations.h"

namespace Velmo::UI::Testing {
namespace {

using Combat::RiftCombatPhase;

// Runs can be started and ended several times within one test, which lets a test change the saved
// document and see what a fresh run makes of it.
class CombatDialogsTest : public CombatScreenFixture {
protected:
    void StartRun(Save::PlayerSaveData save) {
        Player(save);
        Manager();
        // A screen the test already made is kept. After EndEverything the pointer is null, so the
        // next start builds a new one.
        if (screenObject == nullptr) Screen();
        manager->SetCombatScreen(ui);
        manager->EnterRift();
        Frames(0.05);
    }
    // Ends the screen and the run, as leaving the game would.
    void EndEverything() {
        // The run is abandoned while its screen still exists, then the screen is destroyed and one
        // tick of the scene follows. The pointers are cleared so that neither the next StartRun
        // nor the fixture's TearDown uses a destroyed object, and the run goes last.
        if (manager != nullptr && manager->RunActive()) manager->AbandonRun();
        if (screenObject != nullptr) scene.Destroy(*screenObject);
        scene.Tick(0.0);
        screenObject = nullptr;
        ui = nullptr;
        DestroyRun();
    }
    // Sends the event straight to the button, with no pointer position or layout involved, so a
    // test can also try a button that is disabled.
    void Click(std::string_view name) { Named<Engine::Button>(name).Send(Engine::EventType::Click); }
    Engine::Toggle& ToggleNamed(std::string_view name) { return Named<Engine::Toggle>(name); }
    Player::PlayerData& Me() { return *Player::PlayerData::Instance(); }

public:
    // These two are public because the stop rule cases call them through a CombatDialogsTest
    // reference. Each test body is a class derived from this one, and C++ lets it reach protected
    // members only through its own type, not through a base reference.
    Engine::IntegerField& FieldNamed(std::string_view name) { return Named<Engine::IntegerField>(name); }
    Engine::SliderInt& SliderNamed(std::string_view name) { return Named<Engine::SliderInt>(name); }
};

TEST_F(CombatDialogsTest, TheJumpIsOfferedOnlyWhenTheRunAllowsIt) {
    Save::PlayerSaveData save = AccountDocument();
    StartRun(save);
    auto& jump = Named<Engine::Button>("jump-to-hard-button");
    EXPECT_EQ(jump.Parent(), Named("roll-dice-button").Parent());
    EXPECT_EQ(jump.TooltipText(),
              "Disponível no início de um inimigo, com dano garantido. Simula sem rolagens ou animações.");
    // No guaranteed damage: nothing to jump with.
    EXPECT_FALSE(jump.IsEnabled());
    // The click is sent to the disabled button anyway, and the dialog must stay closed.
    Click("jump-to-hard-button");
    EXPECT_FALSE(Shown("jump-to-hard-confirmation"));
    EndEverything();

    // The changed document reaches the player only through a new start, which is why the first run
    // was ended completely.
    save.guaranteedDamage = 1000;
    StartRun(save);
    EXPECT_TRUE(Named("jump-to-hard-button").IsEnabled());
    Click("jump-to-hard-button");
    ASSERT_TRUE(Shown("jump-to-hard-confirmation"));
    const std::string text = TextOf("jump-confirm-message");
    // The check stops at the opening bracket, so the figures inside the brackets are left free.
    // The retention is compared as a rounded percentage: 0.5 would read as 50%.
    EXPECT_TRUE(
        text.starts_with("Seu dano garantido atual é " + std::to_string(manager->GuaranteedDamage()) + " ("))
        << text;
    EXPECT_NE(
        text.find("preservado em " + std::to_string(Engine::RoundToInt(100.0f * manager->JumpRetention())) +
                  "% (penalidade inicial de 50%)."),
        std::string::npos);
    Click("jump-cancel");
    EXPECT_FALSE(Shown("jump-to-hard-confirmation"));
    EXPECT_FALSE(manager->JumpActive());
    EXPECT_EQ(manager->PowerLevel(), 1);

    Click("jump-to-hard-button");
    Click("jump-confirm");
    EXPECT_FALSE(Shown("jump-to-hard-confirmation"));
    // The jump may finish within the click or go on over several frames, so either state is
    // accepted here. The loop below then gives it up to 600 frames, ten seconds of game time.
    EXPECT_TRUE(manager->JumpActive() || manager->PowerLevel() > 1);
    for (int i = 0; i < 600 && manager->JumpActive(); ++i) Frames(1.0 / 60.0);
    EXPECT_GT(manager->PowerLevel(), 1);
}

TEST_F(CombatDialogsTest, AJumpConfirmedAfterTheMomentPassedDoesNothing) {
    // The dice are declared before the scope that uses them and so are destroyed after it.
    Engine::ScriptedRandom dice({5, 9, 7});
    Engine::ScopedRandom loaded(dice);
    Save::PlayerSaveData save = AccountDocument();
    // One point of guaranteed damage is enough to have the jump offered, and it leaves the enemy
    // alive after the roll that follows.
    save.guaranteedDamage = 1;
    StartRun(save);
    Click("jump-to-hard-button");
    ASSERT_TRUE(Shown("jump-to-hard-confirmation"));
    // The player rolls behind the dialog: the enemy is hurt now.
    manager->RollDice();
    // Waits at most ten seconds of game time for the turn to come back to the player. The
    // assertion after it makes sure the roll really did wound the enemy, as the rest of the test
    // depends on that.
    for (int i = 0; i < 600 && manager->Phase() != RiftCombatPhase::PlayerTurn; ++i) Frames(1.0 / 60.0);
    ASSERT_LT(manager->EnemyCurrentHealth(), manager->EnemyMaxHealth());
    EXPECT_FALSE(Named("jump-to-hard-button").IsEnabled());
    // The dialog was opened while the jump was allowed and is still open, so disabling the jump
    // button is not enough: confirming has to check the conditions again.
    Click("jump-confirm");
    EXPECT_FALSE(manager->JumpActive());
    EXPECT_EQ(manager->PowerLevel(), 1);
}

TEST_F(CombatDialogsTest, TheSettingsDialogHoldsTheBattleAndWritesWhatThePlayerChanges) {
    Save::PlayerSaveData save = AccountDocument();
    save.autoBattleEnabled = true;
    StartRun(save);
    // The rule is off but still carries level 7. The dialog must show that 7 without switching the
    // rule on, and the summary still reads as having no limit.
    Me().SetV20AutoStopAtPower(false, 7, false);
    Click("auto-config-button");
    ASSERT_TRUE(Shown("v20-auto-config-overlay"));
    EXPECT_TRUE(manager->AutoConfigurationOpenV20());
    // Filled from the settings, with nothing written back.
    EXPECT_EQ(Named<Engine::IntegerField>("v20-stop-power-level").Value(), 7);
    EXPECT_FALSE(Me().V20AutoStopAtPowerEnabled());
    EXPECT_EQ(TextOf("v20-auto-summary"),
              "Destino: sem limite  •  Poção < " + std::to_string(Me().V20AutoPotionThresholdPercent()) +
                  "%  •  atravessar Boss  •  Reserva " + std::to_string(Me().V20AutoPotionReserve()) + ".");

    EXPECT_EQ(TextOf("v20-potion-threshold-value"),
              std::to_string(Me().V20AutoPotionThresholdPercent()) + "%");
    // One change of the slider has to reach both the player's settings and the label beside it.
    SliderNamed("v20-potion-threshold").SetValue(40);
    EXPECT_EQ(Me().V20AutoPotionThresholdPercent(), 40);
    EXPECT_EQ(TextOf("v20-potion-threshold-value"), "40%");

    ToggleNamed("v20-stop-at-power").SetValue(true);
    // Values out of range are corrected as they are written: a stop level of 0 becomes 1, and the
    // reserve of -5 below becomes 0.
    Named<Engine::IntegerField>("v20-stop-power-level").SetValue(0);
    EXPECT_TRUE(Me().V20AutoStopAtPowerEnabled());
    EXPECT_EQ(Me().V20AutoStopPowerLevel(), 1);
    Named<Engine::IntegerField>("v20-potion-reserve").SetValue(-5);
    EXPECT_EQ(Me().V20AutoPotionReserve(), 0);
    ToggleNamed("v20-stop-after-boss").SetValue(true);
    // With both boss rules on, the summary has to mention stopping before the boss.
    ToggleNamed("v20-stop-before-boss").SetValue(true);
    EXPECT_NE(TextOf("v20-auto-summary").find("Power 1  •  "), std::string::npos);
    EXPECT_NE(TextOf("v20-auto-summary").find("parar antes do Boss"), std::string::npos);

    // Four presets, round and round.
    Me().SetV20VfxPreset(2, false);
    // The preset was set on the player directly and not through the button, so the dialog is told
    // to refresh the caption.
    ui->AutoConfigDialog().UpdateV20PresetButton();
    EXPECT_EQ(TextOf("v20-vfx-preset-button"), "VFX: INTENSO");
    for (const char* name : {"VFX: INSANO", "VFX: REDUZIDO", "VFX: NORMAL", "VFX: INTENSO"}) {
        Click("v20-vfx-preset-button");
        EXPECT_EQ(TextOf("v20-vfx-preset-button"), name);
    }

    // The count is taken just before closing, so the test sees that closing queues exactly one
    // save and that this save holds the rule switched on above.
    const std::size_t saves = session.queued.size();
    Click("v20-auto-config-close");
    EXPECT_EQ(session.queued.size(), saves + 1);
    EXPECT_FALSE(Shown("v20-auto-config-overlay"));
    EXPECT_FALSE(manager->AutoConfigurationOpenV20());
    EXPECT_TRUE(session.queued.back().v20AutoStopAtPowerEnabled);
}

TEST_F(CombatDialogsTest, EachStopRuleSetInTheDialogStopsTheBattleWithItsReasonAfterARestart) {
    struct Case {
        const char* name;
        const char* control;  // the toggle the player switches on
        std::function<void(CombatDialogsTest&)> extra;
        std::int32_t guaranteedDamage;
        // 25 serves as the value for rows without a boss; rows with 2 meet one at Power 2.
        std::int32_t bossEvery;
        bool twenties;
        std::int32_t dice;
        const char* reason;
    };
    // The returned function captures name and value by copy, because it runs long after this call
    // has returned.
    const auto field = [](const char* name, std::int32_t value) {
        return [=](CombatDialogsTest& t) { t.FieldNamed(name).SetValue(value); };
    };
    const auto slider = [](const char* name, std::int32_t value) {
        return [=](CombatDialogsTest& t) { t.SliderNamed(name).SetValue(value); };
    };
    // The damage decides how each row unfolds: 1000 carries the battle up the levels, 100000 is
    // there to bring a boss down, and 0 leaves the fight to the dice. The low health limit of 99%
    // means even a small wound reaches it.
    const std::vector<Case> cases{
        {"power", "v20-stop-at-power", field("v20-stop-power-level", 3), 1000, 25, false, 1,
         "Power 3 alcançado"},
        {"before a boss", "v20-stop-before-boss", nullptr, 1000, 2, false, 1, "Boss encontrado no Power 2"},
        {"after a boss", "v20-stop-after-boss", nullptr, 100000, 2, false, 1, "Boss derrotado"},
        {"low health", "v20-stop-low-health", slider("v20-low-health-percent", 99), 0, 25, false, 1,
         "HP crítico: "},
        {"no potions", "v20-stop-no-potions", nullptr, 0, 25, false, 1, "sem poções disponíveis"},
        {"a natural 20", "v20-stop-natural-twenty", nullptr, 0, 25, true, 1, "20 Natural detectado"},
        {"a new record", "v20-stop-new-record", nullptr, 0, 25, false, 1, "novo recorde de DPT: "},
        {"a boss's barrier", "v20-stop-boss-barrier", nullptr, 1000, 2, false, 12,
         "Barreira do Boss quebrada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balance.bossEveryPowerLevels = c.bossEvery;
        // Barrier layers from the first floor on, and a dozen dice whose twenties break them.
        balance.barrierStartPowerLevel = 1;
        balance.barrierLayerEveryPowerLevels = 1;
        Save::PlayerSaveData save = AccountDocument();
        save.guaranteedDamage = c.guaranteedDamage;
        save.d20Count = c.dice;
        StartRun(save);
        Click("auto-config-button");
        ToggleNamed(c.control).SetValue(true);
        if (c.extra) c.extra(*this);
        Click("v20-auto-config-close");
        // The document is copied out before the run is torn down, since it is all that may carry
        // the rule into the second run.
        const Save::PlayerSaveData stored = session.queued.back();
        EndEverything();

        // A restart: the stored document, a new player state, a new screen and run.
        std::optional<Velmo::Testing::ExpectLog> bosses;
        // Only rows with a boss at every second level expect this warning. The expectation is set
        // up before the run starts and ends with the row.
        if (c.bossEvery < 25) bosses.emplace(Engine::LogLevel::Warning, "Power de Boss sem EnemyData");
        // Reseeding for each row keeps its dice independent of how many draws the earlier rows
        // made.
        Engine::SeedGlobalRandom(3);
        Engine::ScriptedRandom twenties({20, 20, 20});
        std::optional<Engine::ScopedRandom> loaded;
        if (c.twenties) loaded.emplace(twenties);
        Save::PlayerSaveData restarted = stored;
        // The automatic battle is switched on only for the restart, so the stop must come from the
        // rule in the stored document.
        restarted.autoBattleEnabled = true;
        StartRun(restarted);
        ASSERT_TRUE(Me().AutoBattleEnabled());
        // Runs one frame at a time for at most thirty seconds of game time, 1800 frames. A rule
        // that never fires fails the assertion below and cannot hang the test.
        for (int i = 0; i < 60 * 30 && Me().AutoBattleEnabled(); ++i) Frames(1.0 / 60.0, 1.0 / 60.0);
        ASSERT_FALSE(Me().AutoBattleEnabled());
        // The banner says why, unless the same frame's next notice took its place; the log then does.
        const std::string log = manager->CombatLog();
        const std::string subtitle = TextOf("v20-celebration-subtitle");
        // The banner shows its subtitle in capitals, so the reason is raised the same way for that
        // comparison, while the log keeps it as written.
        EXPECT_TRUE(subtitle.starts_with(Engine::ToUpperInvariant(c.reason)) ||
                    log.find(std::string("AUTO BATTLE pausada: ") + c.reason) != std::string::npos)
            << subtitle << " / " << log;
        EndEverything();
    }
}

}  // namespace
}  // namespace Velmo::UI::Testing
