// Runs that play themselves: many seeded automatic runs across torment tiers, omens and extreme saves, each
// of which must end or keep advancing, record its result once and credit the player exactly what it
// counted; the same seed plays the same run at any speed; and numbers far past the 32-bit range saturate.

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scripted_random.h"
#include "rift_run_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::Combat::Testing {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One setup for StartAutoRun. Tier 0 skips configuring a rift, omenLacking makes Terror the active
// omen instead of None, and extreme loads huge damage, many dice and gold 10 below the maximum.
struct AutoRun {
    const char* name;
    std::int32_t tier;
    bool omenLacking;
    bool extreme;
};

class RiftAutoRunTest : public RiftRunFixture {
protected:
    // An automatic run at the speed, entered in the rift at the tier (no rift at tier 0).
    void StartAutoRun(const AutoRun& setup, std::int32_t speed, std::uint64_t seed) {
        Save::PlayerSaveData save = AccountDocument();
        save.playerLevel = 1000;
        save.autoBattleEnabled = true;
        save.autoDodgeEnabled = true;
        if (setup.extreme) {
            save.guaranteedDamage = 2000000000;
            save.d20Count = 40;
            save.d4Count = 40;
            save.gold = kMax - 10;
        }
        Player::PlayerData& player = Player(save);
        player.SetRiftSpeedMultiplier(speed, false);
        Manager();
        rift.activeOmens = setup.omenLacking ? Rifts::RiftOmenType::Terror : Rifts::RiftOmenType::None;
        if (setup.tier > 0) {
            // ASSERT_TRUE returns from the function it stands in, so this helper has to return
            // void.
            ASSERT_TRUE(manager->ConfigureNextRiftV26(&rift, setup.tier));
        }
        // Seeded last before entering, so that random draws made while setting up cannot shift the
        // sequence the run sees.
        Engine::SeedGlobalRandom(seed);
        manager->EnterRift();
    }

    // What the run counted must be what reached the player.
    void ExpectTotalsMatchThePlayer() {
        const Player::PlayerData& player = *Player::PlayerData::Instance();
        const Player::PlayerStatistics& stats = player.Statistics();
        const Save::RiftRunSummarySaveData& last = player.LastRiftRun();
        // Compares gold earned, not the balance: in the extreme setups the balance has room for
        // only 10 more.
        EXPECT_EQ(stats.goldEarned, manager->RunGoldEarned());
        EXPECT_EQ(last.goldEarned, manager->RunGoldEarned());
        EXPECT_EQ(stats.enemiesDefeated, manager->RunEnemiesDefeated());
        EXPECT_EQ(last.enemiesDefeated, manager->RunEnemiesDefeated());
        EXPECT_EQ(stats.potionsEarned, manager->RunPotionsEarned());
        EXPECT_EQ(player.GetItemQuantity("health_potion"), last.potionsEarned - last.potionsUsed);
        EXPECT_EQ(stats.totalDamageDealt, manager->RiftAAAReadOnlyDamageDealt());
        EXPECT_EQ(last.damageDealt, manager->RiftAAAReadOnlyDamageDealt());
        EXPECT_EQ(stats.totalDamageTaken, last.damageTaken);
        EXPECT_EQ(stats.naturalTwenties, manager->RunNaturalTwenties());
    }

    // A member, not a local, because StartAutoRun hands its address to the manager and returns
    // before the run is played.
    Rifts::RiftDefinition rift;
};

TEST_F(RiftAutoRunTest, SeededAutomaticRunsEndOrKeepAdvancingAndCreditWhatTheyCount) {
    const std::vector<AutoRun> setups{
        {"default rift", 0, false, false},         {"tier I", 1, false, false},
        {"tier II, omen lacking", 2, true, false}, {"tier C", 100, false, false},
        {"extreme save", 1, false, true},          {"extreme save at tier C", 100, true, true},
    };
    // Declared outside the loops, so one expectation covers the warnings of all 18 runs, six
    // setups with three seeds each.
    Velmo::Testing::ExpectLog bosses(Engine::LogLevel::Warning, "Power de Boss sem EnemyData");
    for (const AutoRun& setup : setups) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(setup.name) + ", seed " + std::to_string(seed));
            StartAutoRun(setup, 1024, seed);
            // Returns copies of the values, so an earlier snapshot can be compared with a later
            // one. A change in any of the five counts as progress.
            const auto progress = [&] {
                return std::tuple(manager->RunActive(), manager->PowerLevel(), manager->RunEnemiesDefeated(),
                                  manager->PlayerCurrentHealth(), manager->EnemyCurrentHealth());
            };
            // At most 8 windows of 10.0 are played. A run still active after that is accepted,
            // provided something changed in each window.
            for (int window = 0; window < 8 && manager->RunActive(); ++window) {
                const auto before = progress();
                Run(10.0, 0.05);
                EXPECT_NE(progress(), before) << "the run stalled";
            }
            Run(1.0, 0.05);
            const Player::PlayerStatistics& stats = Player::PlayerData::Instance()->Statistics();
            EXPECT_EQ(stats.runsStarted, 1);
            EXPECT_EQ(stats.runsFinished, manager->RunActive() ? 0 : 1);
            if (!manager->RunActive()) {
                EXPECT_EQ(flow->returned, 1);
            }
            ExpectTotalsMatchThePlayer();
            // An active run is recorded now, while one that ended by itself must not be recorded
            // again. Either way runsFinished is 1.
            manager->AbandonRun();
            EXPECT_EQ(stats.runsFinished, 1);
        }
    }
}

// Only the speed differs between the two passes; seed, setup and frame step stay the same. Log and
// summary must match in full, so neither may hold anything that depends on speed.
TEST_F(RiftAutoRunTest, TheSameSeedPlaysTheSameRunAtAnySpeed) {
    // A low final level lets the run be completed within the time limit even at speed 1.
    balance.finalPowerLevel = 4;
    const AutoRun setup{"tier I", 1, false, false};
    std::vector<Save::RiftRunSummarySaveData> runs;
    std::vector<std::string> logs;
    for (const std::int32_t speed : {1, 1024}) {
        StartAutoRun(setup, speed, 42);
        ASSERT_TRUE(RunUntil([&] { return !manager->RunActive(); }, 3600.0, 0.05));
        logs.push_back(manager->CombatLog());
        runs.push_back(Player::PlayerData::Instance()->LastRiftRun());
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_TRUE(runs[0].completed);
}

TEST_F(RiftAutoRunTest, SumsFarPastTheIntegerRangeSaturate) {
    // A boss on every floor, each of the greatest health, whose hits would be ten billion.
    balance.baseEnemyHealth = kMax;
    balance.bossEveryPowerLevels = 1;
    // Equal minimum and maximum leave no spread in the base damage.
    balance.baseEnemyDamageMin = 1000000000;
    balance.baseEnemyDamageMax = 1000000000;
    Velmo::Testing::ExpectLog bosses(Engine::LogLevel::Warning, "Power de Boss sem EnemyData");
    Player::PlayerData& player = Player();
    Manager();
    Engine::ScriptedRandom dice({20, 1, kMax - 1});
    Engine::ScopedRandom loaded(dice);
    manager->EnterRift();
    EXPECT_EQ(manager->EnemyMaxHealth(), kMax);
    manager->RollDice();
    // One roll has to bring down a boss with the greatest health for the floor to change.
    ASSERT_TRUE(RunUntil([&] { return manager->PowerLevel() == 2; }, 5.0));
    // After a single turn the average equals the total damage, which is held at the maximum.
    EXPECT_EQ(manager->AverageDamagePerTurnV20(), kMax);
    EXPECT_EQ(manager->RiftAAAReadOnlyDamageDealt(), kMax);

    manager->RollDice();
    ASSERT_TRUE(RunUntil([&] { return !manager->RunActive(); }, 5.0));
    EXPECT_EQ(player.LastRiftRun().damageTaken, kMax);
    EXPECT_TRUE(player.LastRiftRun().died);
    // The total stays at 2147483647 over two turns. Half of that is 1073741823.5, rounded up to
    // 1073741824.
    EXPECT_EQ(manager->AverageDamagePerTurnV20(), 1073741824);
}

}  // namespace
}  // namespace Velmo::Combat::Testing
