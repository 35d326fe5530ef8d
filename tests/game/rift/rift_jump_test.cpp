// The jump fast-forward: what it skips, where it stops, what it credits and how it tells it.

#include <gtest/gtest.h>

#include "rift_run_fixture.h"

namespace Velmo::Combat::Testing {
namespace {

class RiftJumpTest : public RiftRunFixture {
protected:
    // The player is loaded with the guaranteed damage before the manager is made, and EnterRift
    // comes last because it needs both.
    Player::PlayerData& StartRun(std::int32_t guaranteedDamage) {
        Save::PlayerSaveData save = AccountDocument();
        save.guaranteedDamage = guaranteedDamage;
        Player::PlayerData& player = Player(save);
        Manager({}, true);
        manager->EnterRift();
        return player;
    }
};

TEST_F(RiftJumpTest, AJumpTooWeakForTheEnemyChangesNothing) {
    // One point short of the first enemy's 100 health.
    StartRun(99);
    // The jump is on offer even when it is too weak, so JumpToHard itself has to turn it down.
    ASSERT_TRUE(manager->CanJumpToHard());
    manager->JumpToHard();
    EXPECT_EQ(manager->CombatLog(),
              "JUMP-TO-HARD: o dano fixo já é inferior à vida do inimigo. Nenhuma recompensa foi alterada.");
    EXPECT_EQ(manager->RunEnemiesDefeated(), 0);
    EXPECT_EQ(manager->EnemyCurrentHealth(), 100);
    EXPECT_FALSE(manager->JumpActive());
}

TEST_F(RiftJumpTest, AJumpKillsUntilTheBarrierHalvesItsDamageBelowAnEnemysHealth) {
    // 1000 kills outright up to P 9; from P 10 the barrier leaves 500, which lasts until P 24 (514 health).
    Player::PlayerData& player = StartRun(1000);
    // Counted after the run has started, so that only notices from the jump can make a difference.
    const std::size_t noticesBefore = screen->notices.size();
    manager->JumpToHard();
    // The jump can pause and go on over later frames, so time has to pass before its result is
    // read.
    ASSERT_TRUE(RunUntil([&] { return !manager->JumpActive(); }, 2.0));
    // Five power levels with one enemy each, five with two, five with three and eight with four:
    // levels 1 to 23 are cleared with 62 kills, and the jump stops on 24.
    const std::int32_t skipped = 5 * 1 + 5 * 2 + 5 * 3 + 8 * 4;
    EXPECT_EQ(manager->RunEnemiesDefeated(), skipped);
    EXPECT_EQ(manager->PowerLevel(), 24);
    // The enemy that stops the jump has not been hit; it waits at full health for an ordinary
    // turn.
    EXPECT_EQ(manager->EnemyCurrentHealth(), manager->EnemyMaxHealth());
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::PlayerTurn);
    EXPECT_TRUE(manager->CombatLog().starts_with("JUMP-TO-HARD: 62 inimigos simulados de Power 1 até 24. +" +
                                                 std::to_string(manager->RunGoldEarned()) + " ouro • +"));
    EXPECT_TRUE(manager->CombatLog().ends_with("níveis obtidos com 50% do HP permanente ganho."));
    EXPECT_EQ(manager->RollResultText(), "JUMP-TO-HARD • Power 24");
    // Quiet while it ran: the screen only heard the final refresh.
    EXPECT_EQ(screen->notices.size(), noticesBefore);
    EXPECT_EQ(player.Statistics().enemiesDefeated, skipped);
    EXPECT_EQ(player.Statistics().goldEarned, manager->RunGoldEarned());
    EXPECT_EQ(player.GetItemQuantity("health_potion"), skipped);
    EXPECT_GT(player.PlayerLevel(), 1);
    EXPECT_GT(player.JumpLostPermanentHealth(), 0);
    // The health lost to the jump has to be part of the calculated maximum too, or the two would
    // differ here.
    EXPECT_EQ(manager->PlayerMaxHealth(), manager->GetCalculatedPlayerMaxHealth());
    EXPECT_EQ(player.LastRiftRun().powerLevel, 24);
}

TEST_F(RiftJumpTest, AJumpCutShortByHidingTheRiftLeavesARunThatCanEnd) {
    // Enough damage for thousands of kills: the jump is still running after its first pause.
    StartRun(2'000'000'000);
    manager->JumpToHard();
    // If the jump had already finished, hiding the rift would interrupt nothing and the test would
    // prove nothing.
    ASSERT_TRUE(manager->JumpActive());
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(manager->JumpActive());
    manager->AbandonRun();
    EXPECT_FALSE(manager->RunActive());
    EXPECT_EQ(Player::PlayerData::Instance()->Statistics().runsFinished, 1);
}

TEST_F(RiftJumpTest, AJumpThatReachesTheFinalPowerLevelWinsTheRun) {
    balance.finalPowerLevel = 3;
    Player::PlayerData& player = StartRun(1000);
    manager->JumpToHard();
    // Read without letting time pass: so few kills fit into the JumpToHard call itself.
    EXPECT_EQ(manager->Phase(), RiftCombatPhase::RunEnded);
    EXPECT_TRUE(manager->CombatLog().starts_with("Fenda conquistada durante o Jump-To-Hard.\n\nPower 3"));
    EXPECT_EQ(player.Statistics().runsWon, 1);
    EXPECT_TRUE(player.LastRiftRun().victory);
    // The return to the flow is checked after a second of run time, and must have happened exactly
    // once.
    Run(1.0);
    EXPECT_EQ(flow->returned, 1);
}

}  // namespace
}  // namespace Velmo::Combat::Testing
