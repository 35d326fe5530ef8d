/*
 * Drives the combat screen together with a real combat manager and checks both what it shows and
 * what its buttons do. Tests sign in a player, create the manager and the screen, connect the two
 * and then enter the rift; frames are advanced by hand so that animations and deferred work can be
 * observed at chosen moments. Clicks go to the buttons as events, and the result is read from the
 * manager's state as well as from texts and classes. Further tests cover repeated activation, the
 * rift header and binding to a foreign tree.
 */
#include "game/screens/combat/rift_combat_ui.h"

#include <gtest/gtest.h>

#include "combat_screen_fixture.h"
#include "engine/core/scripted_random.h"
#include "engine/ui/event.h"

namespace Velmo::UI::Testing {
namespace {

using Combat::RiftCombatPhase;
using Engine::ScopedRandom;
using Engine::ScriptedRandom;

class CombatScreenTest : public CombatScreenFixture {
protected:
    // A signed-in player in a run of two enemies a floor, shown on the screen.
    void StartRun() {
        // Signs in the default player and sets the enemy count before the manager is made and the
        // run begins, which is why the HUD can expect two targets.
        Player();
        balance.baseEnemiesPerFloor = 2;
        StartRunWithPlayer();
    }
    // Expects Player to have been called already, which lets a test sign in a save of its own
    // first. The screen is connected before EnterRift, so it is there from the start of the run.
    void StartRunWithPlayer() {
        Manager();
        Screen();
        manager->SetCombatScreen(ui);
        manager->EnterRift();
        Frames(0.05);
    }
    // Delivers the event straight to the named button, so neither a pointer position nor a
    // finished layout is needed.
    void Click(std::string_view button) { Named<Engine::Button>(button).Send(Engine::EventType::Click); }
};

TEST_F(CombatScreenTest, TheHudShowsTheRunAsItStands) {
    StartRun();
    EXPECT_EQ(TextOf("power-level"), "POWER 01");
    EXPECT_EQ(TextOf("run-level"), "RUN LV. 1");
    // Figures that depend on balance or the save are taken from the manager, so this checks that
    // the screen shows them, not what they should be.
    EXPECT_EQ(TextOf("run-xp"), "XP 0 / " + std::to_string(manager->RunExperienceRequired()));
    EXPECT_EQ(TextOf("enemy-count"), "ALVOS 2 / 2");
    EXPECT_EQ(TextOf("player-name"), "CAIO");
    EXPECT_EQ(TextOf("enemy-name"), Engine::ToUpperInvariant(manager->EnemyDisplayName()));
    EXPECT_EQ(TextOf("enemy-type-tag"), "ENTIDADE DA FENDA");
    EXPECT_EQ(TextOf("shield-value"), "SEM ESCUDO");
    EXPECT_FALSE(Named("shield-value").HasClass("shield-active"));
    EXPECT_EQ(TextOf("potion-count"), "✚  x0");
    EXPECT_EQ(TextOf("run-gold"), "◈  +0 OURO");
    EXPECT_EQ(TextOf("dice-summary"), "1D20   •   0D4   •   +0 FIXO");
    EXPECT_EQ(TextOf("combat-log"), "Power Level 1. 2 inimigos surgiram.");
    EXPECT_EQ(TextOf("dodge-attribute-value"), "ESQUIVA  " + std::to_string(manager->DodgeAttribute()));
    const std::string health = std::to_string(manager->PlayerMaxHealth());
    // The same number stands on both sides because the run begins at full health.
    EXPECT_EQ(TextOf("player-health-text"), health + " / " + health);
    EXPECT_EQ(TextOf("phase-label"), "SEU TURNO");
    EXPECT_TRUE(Named("phase-label").HasClass("phase-player"));
    EXPECT_EQ(TextOf("auto-dodge-button"), "ESQUIVA AUTO  •  DESATIVADA");
    EXPECT_EQ(TextOf("auto-battle-button"), "BATALHA AUTO  •  DESATIVADA");
    EXPECT_EQ(TextOf("rift-speed-button"), "VELOCIDADE  x1");
    // The player may roll; the potion waits for a potion and a wound.
    EXPECT_TRUE(Named("roll-dice-button").IsEnabled());
    EXPECT_EQ(TextOf("potion-button"), "POÇÃO  •  +70% HP");
    EXPECT_FALSE(Named("potion-button").IsEnabled());
    // The default rift has no header.
    EXPECT_FALSE(Displayed("v26-rift-header"));
    // The banner may still be in the layout while it fades. Only a banner that is both displayed
    // and practically opaque fails here.
    EXPECT_FALSE(Displayed("turn-banner") && Named("turn-banner").Style().opacity > 0.99f);
}

TEST_F(CombatScreenTest, ARollIsAnimatedAndItsKillCounted) {
    StartRun();
    // The script makes the D20 come up as a natural 20, which kills the first enemy and counts as
    // a critical. The generator is declared before the scope that uses it, so it outlives that
    // scope.
    ScriptedRandom dice({20});
    ScopedRandom loaded(dice);
    Click("roll-dice-button");
    // The phase changes within the click itself, before any frame has run.
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::ResolvingPlayerTurn);
    Frames(0.1);
    EXPECT_TRUE(Named("dice-shell").HasClass("dice-rolling"));
    EXPECT_EQ(TextOf("dice-caption"), "ROLANDO 1 DADOS");
    EXPECT_FALSE(Named("roll-dice-button").IsEnabled());
    EXPECT_EQ(TextOf("phase-label"), "ROLANDO...");
    // Steps frame by frame for at most five seconds and stops when the player's turn returns, so
    // the expectations below describe the first moment the player can act again.
    for (double t = 0.0; t < 5.0 && manager->Phase() != RiftCombatPhase::PlayerTurn; t += 1.0 / 60.0) {
        Frames(1.0 / 60.0);
    }

    EXPECT_EQ(TextOf("dice-face"), "20");
    EXPECT_TRUE(Named("dice-shell").HasClass("dice-critical"));
    // Both classes are checked because the result must replace the rolling look, not be added to
    // it.
    EXPECT_FALSE(Named("dice-shell").HasClass("dice-rolling"));
    EXPECT_EQ(TextOf("dice-caption"), "D20  20");
    EXPECT_EQ(TextOf("run-kills"), "✦  1 ABATES");
    EXPECT_EQ(TextOf("run-crits"), "◆  1 CRÍTICOS");
    // This one kill pays 15 gold and one potion and brings enough experience for run level 2. The
    // potion shows up twice, in the run's total and in the count the player holds.
    EXPECT_EQ(TextOf("run-gold"), "◈  +15 OURO");
    EXPECT_EQ(TextOf("run-potions"), "✚  1 POÇÕES");
    EXPECT_EQ(TextOf("potion-count"), "✚  x1");
    EXPECT_EQ(TextOf("run-level"), "RUN LV. 2");
    // The first number is the enemies still standing, so "2 / 2" drops to "1 / 2" after the kill.
    EXPECT_EQ(TextOf("enemy-count"), "ALVOS 1 / 2");
    // The floor's second enemy stands at full health at once.
    const std::string enemy = std::to_string(manager->EnemyMaxHealth());
    EXPECT_EQ(TextOf("enemy-health-text"), enemy + " / " + enemy);
    EXPECT_TRUE(Named("roll-dice-button").IsEnabled());
}

TEST_F(CombatScreenTest, TheScreenIsOnViewExactlyWhileARunIsActive) {
    Player();
    Manager();
    Screen();
    manager->SetCombatScreen(ui);
    // Being connected to the manager is not enough to show the screen; it takes a run.
    EXPECT_FALSE(Displayed("rift-combat-area"));
    manager->EnterRift();
    // No frame lies between entering and this check, so the screen must appear at once. Leaving is
    // given one frame.
    EXPECT_TRUE(Displayed("rift-combat-area"));
    Click("abandon-run-button");
    Frames(1.0 / 60.0);
    EXPECT_FALSE(Displayed("rift-combat-area"));
    EXPECT_FALSE(manager->RunActive());
}

TEST_F(CombatScreenTest, EveryActivationRebuildsAndEachButtonActsOnce) {
    StartRun();
    // Disabling unbinds the screen, while the run itself goes on, as the assertion after the
    // rebinding confirms.
    ui->SetEnabled(false);
    EXPECT_FALSE(ui->Bound());
    ui->SetEnabled(true);
    Frames(0.01);
    ASSERT_TRUE(ui->Bound());
    ASSERT_TRUE(manager->RunActive());
    const bool before = manager->AutoDodgeEnabled();
    Click("auto-dodge-button");
    // A handler registered twice would toggle the setting on and straight off again, leaving it as
    // it was. The changed value therefore shows that the click was handled once.
    EXPECT_NE(manager->AutoDodgeEnabled(), before);
    EXPECT_EQ(TextOf("auto-dodge-button"),
              manager->AutoDodgeEnabled() ? "ESQUIVA AUTO  •  ATIVA" : "ESQUIVA AUTO  •  DESATIVADA");
    EXPECT_EQ(Named("auto-dodge-button").HasClass("auto-dodge-active"), manager->AutoDodgeEnabled());
    Click("rift-speed-button");
    EXPECT_EQ(TextOf("rift-speed-button"),
              "VELOCIDADE  x" + std::to_string(manager->CombatSpeedMultiplier()));
}

TEST_F(CombatScreenTest, AMassiveRollIsSummedUpInsteadOfListed) {
    // The two cases sit on either side of the limit: 12D20 and 4D4 are still listed one by one,
    // and a single D20 more is summed up.
    for (const auto& [d20, d4, massive] : {std::tuple{12, 4, false}, std::tuple{13, 4, true}}) {
        Save::PlayerSaveData save = AccountDocument();
        save.playerLevel = 20;
        save.d20Count = d20;
        save.d4Count = d4;
        Player(save);
        StartRunWithPlayer();
        // Makes sure the run uses the dice count from the save, as the texts below are built from
        // it.
        ASSERT_EQ(manager->CurrentD20Count(), d20);
        EXPECT_EQ(TextOf("dice-summary"),
                  std::to_string(d20) + "D20   •   " + std::to_string(d4) + "D4   •   +0 FIXO");
        EXPECT_EQ(TextOf("roll-results"),
                  massive ? "ROLAGEM MASSIVA  •  13D20  •  4D4  •  resultados compactados acima"
                          : manager->RollResultText());
        // The screen is destroyed so that the next case starts with a new one.
        scene.Destroy(*screenObject);
        screenObject = nullptr;
    }
}

TEST_F(CombatScreenTest, TheRiftHeaderNamesTheRiftItsTierAndItsOmens) {
    Save::PlayerSaveData save = AccountDocument();
    save.playerLevel = 30;
    Player(save);
    Manager();
    Rifts::RiftDefinition rift;
    rift.displayName = "Fenda Cinzenta";
    // The rift has to be configured before EnterRift, which then uses it. A refusal stops the test
    // here, since the default rift shows no header.
    ASSERT_TRUE(manager->ConfigureNextRiftV26(&rift, 3));
    Screen();
    manager->SetCombatScreen(ui);
    manager->EnterRift();
    Frames(0.05);
    EXPECT_TRUE(Displayed("v26-rift-header"));
    // The name appears in capitals and the tier, passed as 3, as a Roman numeral.
    EXPECT_EQ(TextOf("v26-rift-title"), "FENDA CINZENTA  |  SUPLICIO III");
    EXPECT_EQ(TextOf("v26-rift-status"), "SEM PRESSAGIOS  |  COMPATIVEL");
    // The run ends while rift, a local passed by address, is still alive.
    manager->AbandonRun();
}

TEST_F(CombatScreenTest, TheStyleSheetIsAttachedOnceAcrossActivations) {
    // An empty sheet is enough, because the count compares pointers and not contents.
    auto sheet = std::make_shared<const Engine::StyleSheet>();
    Screen();
    ui->SetStyleSheet(sheet);
    // Two rounds of switching off and on would leave extra copies if each activation attached the
    // sheet again.
    ui->SetEnabled(false);
    ui->SetEnabled(true);
    Frames(0.01);
    ui->SetEnabled(false);
    ui->SetEnabled(true);
    Frames(0.01);
    EXPECT_EQ(std::count(panel.Root().StyleSheets().begin(), panel.Root().StyleSheets().end(), sheet), 1);
}

TEST_F(CombatScreenTest, ATreeWithoutTheAutomationButtonsGetsThemMade) {
    Screen();
    ui->SetEnabled(false);
    // Another layout: only a roll button in its bar.
    ui->SetDocumentRoot(&panel.TopLayer());
    ui->SetEnabled(true);
    // Whatever activation put into the layer is removed, so the bar added below is the only layout
    // left to bind to.
    panel.TopLayer().Clear();
    Frames(0.0001, 0.0001);
    auto& bar = panel.TopLayer().Add(std::make_unique<Engine::Element>()).Name("bar");
    bar.Add(std::make_unique<Engine::Button>("ROLAR")).Name("roll-dice-button");
    // The bar came into being after activation and an earlier frame, so the extra buttons found
    // below must have been added during these frames.
    Frames(0.002, 0.002);
    ASSERT_TRUE(ui->Bound());
    auto* config = bar.Q<Engine::Button>("auto-config-button");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Text(), "AUTO CONFIG");
    // The three automation buttons and the jump button join the roll button.
    EXPECT_EQ(bar.ChildCount(), 5u);
    // std::get throws if the size is held as anything but a plain float, so the type is checked
    // along with the value.
    EXPECT_EQ(std::get<float>(*config->CodeStyle().Find(Engine::StyleProperty::FontSize)), 10.0f);
}

}  // namespace
}  // namespace Velmo::UI::Testing
