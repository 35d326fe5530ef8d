// The turns through the manager: the enemy's hit with the automatic dodge and the counter-attack, the
// potion, and a run abandoned while a turn is still under way.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "rift_run_fixture.h"

namespace Velmo::Combat::Testing {
namespace {

using Engine::ScopedRandom;
using Engine::ScriptedRandom;

class RiftTurnsTest : public RiftRunFixture {
protected:
    // Builds the account, the player and the manager in that order and then enters the rift, so a
    // change to the save has to come before Player(save). The potion test counts down from the two
    // potions given here. Before `::` the name Player can only mean the namespace, while
    // Player(save) calls the fixture's function.
    Player::PlayerData& StartRun(bool autoDodge, bool withScreen = true) {
        Save::PlayerSaveData save = AccountDocument();
        save.autoDodgeEnabled = autoDodge;
        save.inventory.emplace_back("health_potion", 2);
        Player::PlayerData& player = Player(save);
        Manager({}, withScreen);
        manager->EnterRift();
        return player;
    }

    // Wants the whole text to match but searches every notice so far, so one followed by others is
    // still found.
    bool Noticed(const std::string& notice) const {
        return std::find(screen->notices.begin(), screen->notices.end(), notice) != screen->notices.end();
    }
};

// Each case plays one round of a fresh run: the player's scripted 5 takes the enemy from 100 to
// 95, then the enemy's dice decide. A raw 10 does not pass the 10% limit and rolls no dodge; 11
// does. A D100 of 39 succeeds against 40, and 40 itself fails. In the last case 12 is halved to 6
// (94 left) and the counter-attack's 7 is doubled to 14 (81 left).
TEST_F(RiftTurnsTest, TheEnemysTurnTellsTheHitTheDodgeAndTheCounterAttack) {
    struct Case {
        const char* name;
        bool autoDodge;
        // Only the rolls a case reaches: {11, 40} ends at the failed dodge, so no counter-attack
        // is rolled.
        std::vector<int> enemyDice;  // raw damage, then each D100, then the counter-attack's D20
        std::vector<std::string> hitLogs;
        std::int32_t playerHealth;
        std::int32_t enemyHealth;
    };
    const std::vector<Case> cases{
        {"auto-dodge off", false, {9}, {"Entidade da Fenda causou 9 de dano."}, 91, 95},
        {"below the threshold",
         true,
         {10},
         {"Entidade da Fenda causou 10 de dano. O golpe não passou do limite de 10% da vida para ativar a "
          "esquiva."},
         90,
         95},
        {"dodge fails",
         true,
         {11, 40},
         {"Esquiva falhou. D100 40 não ficou abaixo de 40. Você recebeu 11 de dano."},
         89,
         95},
        {"dodge halves, counter fails",
         true,
         {11, 39, 40},
         {"ESQUIVA! D100 39 < 40. O dano foi reduzido pela metade: 6.",
          "Contra-ataque falhou. D100 40 não ficou abaixo de 40."},
         94,
         95},
        {"counter-attack at double damage",
         true,
         {12, 1, 39, 7},
         {"ESQUIVA! D100 1 < 40. O dano foi reduzido pela metade: 6.",
          "CONTRA-ATAQUE! D100 39 < 40. O ataque será executado com dano x2.",
          "Contra-ataque causou 14 de dano (x2)."},
         94,
         81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom dice({5});
        for (const int value : c.enemyDice) dice.QueueInts({value});
        ScopedRandom loaded(dice);
        StartRun(c.autoDodge);
        manager->RollDice();
        ASSERT_TRUE(RunUntil([&] { return screen->logs.back() == "Seu turno. Role os dados."; }, 10.0));

        std::vector<std::string> expected{"Power Level 1. 1 inimigo surgiu.", "Os dados estão girando...",
                                          "Você causou 5 de dano.", "Entidade da Fenda prepara o ataque..."};
        expected.insert(expected.end(), c.hitLogs.begin(), c.hitLogs.end());
        expected.push_back("Seu turno. Role os dados.");
        EXPECT_EQ(screen->logs, expected);
        EXPECT_EQ(manager->PlayerCurrentHealth(), c.playerHealth);
        EXPECT_EQ(manager->EnemyCurrentHealth(), c.enemyHealth);
        EXPECT_EQ(manager->Phase(), RiftCombatPhase::PlayerTurn);
        // A roll that was skipped would leave its value in the queue.
        EXPECT_EQ(dice.IntsLeft(), 0u);
        // The next pass starts another run on the same fixture, so this one, still on the player's
        // turn, is ended first.
        manager->AbandonRun();
    }
}

TEST_F(RiftTurnsTest, APotionHealsWhatIsMissingAndCostsTheTurn) {
    // The player's damage, the enemy's first hit (100 to 91) and the hit after the potion (100 to
    // 93).
    ScriptedRandom dice({5, 9, 7});
    ScopedRandom loaded(dice);
    Player::PlayerData& player = StartRun(false);
    // Refused at full health; the later counts of one left and one used show that this call took
    // nothing.
    manager->UsePotion();
    EXPECT_EQ(manager->CombatLog(), "Sua vida já está cheia.");
    manager->RollDice();
    ASSERT_TRUE(RunUntil([&] { return manager->Phase() == RiftCombatPhase::PlayerTurn; }, 10.0));

    // 70% of 100 would be 70, but only 9 is missing, so 9 is healed.
    manager->UsePotion();
    EXPECT_EQ(manager->CombatLog(), "Poção usada. +9 HP (70% da vida máxima). O uso consumiu seu turno.");
    // The phase has already left PlayerTurn, so the next wait can only end on a new turn.
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::ResolvingPlayerTurn);
    EXPECT_EQ(manager->PlayerCurrentHealth(), 100);
    EXPECT_EQ(player.GetItemQuantity("health_potion"), 1);
    EXPECT_TRUE(Noticed("popup player 9 heal"));
    // The potion's turn resets the combo, and the enemy strikes back.
    ASSERT_TRUE(RunUntil([&] { return manager->Phase() == RiftCombatPhase::PlayerTurn; }, 10.0));
    EXPECT_EQ(manager->PlayerCurrentHealth(), 93);
    EXPECT_EQ(manager->VisualComboV20(), 0);
    EXPECT_EQ(player.LastRiftRun().potionsUsed, 1);
}

TEST_F(RiftTurnsTest, AnAbandonDuringTheDodgeCheckLandsNoHit) {
    // 11 passes the limit, so the dodge is rolled; 50 is not below 40, and the hit would leave 89
    // health.
    ScriptedRandom dice({5, 11, 50});
    ScopedRandom loaded(dice);
    Player::PlayerData& player = StartRun(true);
    manager->RollDice();
    ASSERT_TRUE(RunUntil([&] { return Noticed("ESQUIVA 50/40 fail"); }, 10.0));
    manager->AbandonRun();
    // Gives pending steps time to run, so that a late hit or a second ending would show in the
    // checks.
    Run(3.0);
    EXPECT_EQ(manager->PlayerCurrentHealth(), 100);
    EXPECT_EQ(player.Statistics().totalDamageTaken, 0);
    EXPECT_TRUE(player.LastRiftRun().abandoned);
    EXPECT_EQ(player.Statistics().runsFinished, 1);
    EXPECT_EQ(flow->returned, 1);
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::Inactive);
}

TEST_F(RiftTurnsTest, AnAbandonDuringTheDeathPauseEndsTheRunOnce) {
    balance.baseEnemyDamageMin = 200;
    balance.baseEnemyDamageMax = 200;
    ScriptedRandom dice({5, 200});
    ScopedRandom loaded(dice);
    Player::PlayerData& player = StartRun(false, false);
    manager->RollDice();
    // 200 damage on 100 health stops at 0, not -100, and the phase is still EnemyTurn: the death
    // is not settled yet.
    ASSERT_TRUE(RunUntil([&] { return manager->PlayerCurrentHealth() == 0; }, 10.0));
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::EnemyTurn);
    manager->AbandonRun();
    Run(3.0);
    EXPECT_EQ(player.Statistics().runsFinished, 1);
    EXPECT_EQ(player.Statistics().deaths, 0);
    EXPECT_TRUE(player.LastRiftRun().abandoned);
    EXPECT_EQ(flow->returned, 1);
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::Inactive);
}

TEST_F(RiftTurnsTest, TheAutomaticBattleRollsWhenItsPotionCannotBeDrunk) {
    // Both potions are worn, so none can leave the inventory.
    Save::PlayerSaveData save = AccountDocument();
    save.autoBattleEnabled = true;
    save.riftSpeedMultiplier = 1024;
    save.inventory.emplace_back("health_potion", 2);
    save.equippedItems.emplace_back("Ring1", "health_potion");
    save.equippedItems.emplace_back("Ring2", "health_potion");
    Player::PlayerData& player = Player(save);
    player.SetRiftSpeedMultiplier(1024, false);
    // With the threshold at 99% a potion is wanted after almost any hit, while both are held by
    // the ring slots.
    player.SetV20AutoPotionThresholdPercent(99, false);
    Manager();
    Engine::SeedGlobalRandom(7);
    manager->EnterRift();
    // A battle stuck on the potion would neither defeat an enemy nor end the run, and the wait
    // would fail.
    ASSERT_TRUE(
        RunUntil([&] { return manager->RunEnemiesDefeated() >= 1 || !manager->RunActive(); }, 120.0, 0.05));
    EXPECT_EQ(player.Statistics().potionsUsed, 0);
}

}  // namespace
}  // namespace Velmo::Combat::Testing
