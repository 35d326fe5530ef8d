/*
 * Verifies the lifetime counters that PlayerData gathers during runs, their way into a save and
 * back, and their reset on unload. Register calls change the statistics in memory only;
 * UpdateRiftSnapshot also stores a summary of the last run and queues a save when asked. The tests
 * compare whole structures where they can, so a counter that moved by mistake is caught as well.
 * Counters stop at the largest value of their type and ignore amounts that are not positive.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using Save::PlayerSaveData;

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

class PlayerStatisticsTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }
};

TEST_F(PlayerStatisticsTest, CombatHappeningsRaiseTheirCounters) {
    PlayerData& player = Load(AccountDocument());
    player.RegisterRunStarted();
    // Each call counts as a finished run. The first flag adds a win and the second a death, so a
    // run with neither raises runsFinished alone, which gives 3 finished, 1 won and 1 death.
    player.RegisterRunFinished(false, false);
    player.RegisterRunFinished(true, false);
    player.RegisterRunFinished(false, true);
    player.RegisterEnemyDefeated();
    player.RegisterBossDefeated();
    player.RegisterRiftBarrierBroken(3);
    // Zero and negative amounts must not pull a total down: after 3, 0 and -2 the count is still
    // 3.
    player.RegisterRiftBarrierBroken(0);
    player.RegisterRiftBarrierBroken(-2);
    player.RegisterNaturalOne();
    player.RegisterNaturalTwenty();
    player.RegisterDamageDealt(120);
    player.RegisterDamageDealt(0);
    player.RegisterDamageDealt(-5);
    player.RegisterDamageTaken(30);
    player.RegisterDamageTaken(-1);
    player.RegisterDodgeAttempt(true);
    // A failed dodge still counts as an attempt, giving two attempts and one success.
    player.RegisterDodgeAttempt(false);
    player.RegisterCounterAttackAttempt(false);
    player.RegisterItemFound();
    player.RegisterPotionUsed();
    player.RegisterPotionEarned(2);
    player.RegisterPotionEarned(-2);
    player.RegisterPowerLevelReached(7);
    // The highest level is a maximum and not a sum, so 3 after 7 changes nothing.
    player.RegisterPowerLevelReached(3);
    // The two experience amounts are judged separately. The -1 is dropped while the 50 beside it
    // counts, and the next call does the reverse.
    player.RegisterRiftExperienceEarned(50, -1);
    player.RegisterRiftExperienceEarned(-1, 9);

    PlayerStatistics expected;
    expected.runsStarted = 1;
    expected.runsFinished = 3;
    expected.runsWon = 1;
    expected.deaths = 1;
    expected.enemiesDefeated = 1;
    expected.bossesDefeated = 1;
    expected.barrierLayersBroken = 3;
    expected.naturalOnes = 1;
    expected.naturalTwenties = 1;
    expected.totalDamageDealt = 120;
    expected.totalDamageTaken = 30;
    expected.dodgeAttempts = 2;
    expected.successfulDodges = 1;
    expected.counterAttackAttempts = 1;
    expected.itemsFound = 1;
    expected.potionsUsed = 1;
    expected.potionsEarned = 2;
    expected.highestPowerLevel = 7;
    expected.totalRunXpEarned = 50;
    expected.totalPermanentXpEarnedInRifts = 9;
    // Fields not set above keep their defaults in expected, so this also shows that no other
    // counter moved.
    EXPECT_EQ(player.Statistics(), expected);
    // Counters never save by themselves.
    EXPECT_TRUE(session.queued.empty());

    const PlayerSaveData saved = Saved(player);
    EXPECT_EQ(saved.runsFinished, 3);
    EXPECT_EQ(saved.totalDamageDealt, 120);
    // Loading the saved document gives the same statistics, so each counter listed above survives
    // the round trip.
    EXPECT_EQ(Load(saved).Statistics(), expected);
}

// A counter that wrapped would turn negative and be saved as 0.
TEST_F(PlayerStatisticsTest, CountersSaturate) {
    PlayerSaveData save = AccountDocument();
    save.runsStarted = kMax32;
    // One step below the maximum, so adding a large amount has to stop at the limit and not pass
    // it.
    save.barrierLayersBroken = kMax32 - 1;
    save.totalDamageDealt = kMax64 - 10;
    save.totalRunXpEarned = kMax64;
    save.potionsEarned = kMax32;
    PlayerData& player = Load(save);
    player.RegisterRunStarted();
    player.RegisterRiftBarrierBroken(kMax32);
    player.RegisterDamageDealt(kMax64);
    player.RegisterRiftExperienceEarned(1, 0);
    player.RegisterPotionEarned(5);

    const PlayerSaveData saved = Saved(player);
    EXPECT_EQ(saved.runsStarted, kMax32);
    EXPECT_EQ(saved.barrierLayersBroken, kMax32);
    EXPECT_EQ(saved.totalDamageDealt, kMax64);
    EXPECT_EQ(saved.totalRunXpEarned, kMax64);
    EXPECT_EQ(saved.potionsEarned, kMax32);
}

TEST_F(PlayerStatisticsTest, TheSnapshotIsACopyAndRaisesTheRecordsToAtLeastOne) {
    PlayerData& player = Load(AccountDocument());
    Save::RiftRunSummarySaveData snapshot;
    snapshot.hasData = true;
    // A level of 0 in the snapshot still gives a record of 1, the lowest value these records take
    // here.
    snapshot.powerLevel = 0;
    snapshot.runLevel = 0;
    snapshot.goldEarned = 40;
    player.UpdateRiftSnapshot(&snapshot, false);
    EXPECT_TRUE(session.queued.empty());
    EXPECT_EQ(player.Statistics().highestPowerLevel, 1);
    EXPECT_EQ(player.Statistics().bestRunLevel, 1);
    // Changing the caller's structure after the call must not reach the stored run, which still
    // shows 40.
    snapshot.goldEarned = 999;
    EXPECT_EQ(player.LastRiftRun().goldEarned, 40);

    snapshot.powerLevel = 12;
    snapshot.runLevel = 4;
    player.UpdateRiftSnapshot(&snapshot, true);
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued.back().lastRiftRun, snapshot);
    EXPECT_EQ(session.queued.back().highestPowerLevel, 12);
    EXPECT_EQ(session.queued.back().bestRunLevel, 4);

    // A null snapshot is ignored even when a save is asked for, so the queue stays at one.
    player.UpdateRiftSnapshot(nullptr, true);
    EXPECT_EQ(session.queued.size(), 1u);
}

TEST_F(PlayerStatisticsTest, UnloadingStartsTheNextAccountClean) {
    PlayerSaveData save = AccountDocument();
    save.deaths = 4;
    save.totalDamageDealt = 900;
    save.lastRiftRun.hasData = true;
    save.lastRiftRun.powerLevel = 30;
    // The mission values are checked through the saved document further down, where leftovers from
    // this account would appear.
    save.missionLevel = 6;
    save.missionsClaimed = 3;
    save.transcendencePoints = 5;
    PlayerData& player = Load(save);
    player.UnloadAccount(false);
    EXPECT_EQ(player.Statistics(), PlayerStatistics{});
    EXPECT_EQ(player.LastRiftRun(), Save::RiftRunSummarySaveData{});

    // The next account's document carries nothing of the previous one.
    SignIn("b-player", "Bruno");
    PlayerSaveData next = AccountDocument();
    // The same PlayerData object takes the second document, so anything that survived the unload
    // could show up in the new save.
    player.LoadFromSave(next);
    const PlayerSaveData saved = Saved(player);
    EXPECT_EQ(saved.missionLevel, 1);
    EXPECT_EQ(saved.missionsClaimed, 0);
    EXPECT_EQ(saved.transcendencePoints, 0);
    EXPECT_EQ(saved.deaths, 0);
}

}  // namespace
}  // namespace Velmo::Player
