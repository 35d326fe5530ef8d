/*
 * Checks the life of a mission: drawn for its period or unlocked in the story chain, advanced by
 * reported events, completed, claimed, and replaced when the period changes. A test builds a
 * board, loads an account, installs the board by address and then drives events, the clock or
 * claims. Board and player share mission ids, through which progress entries are matched to their
 * definitions. Mission experience, tracking suppression and the clean-up of loaded entries are
 * covered as well. The last test mixes these steps at random and checks the rules after each one.
 */
#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/meta_reward.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_definition.h"
#include "game/definitions/reward_bundle.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using Objective = RPG::MissionObjectiveType;
using RPG::MetaReward;
using RPG::MetaRewardType;
using RPG::MissionBoardDefinition;
using RPG::MissionCategory;
using RPG::MissionDefinition;
using RPG::RewardBundle;
using Save::MissionProgressSaveData;
using Save::PlayerSaveData;

// A bundle with a single gold reward, so the player's gold shows which claims were paid.
RewardBundle Gold(std::int32_t amount) {
    MetaReward reward;
    reward.rewardType = MetaRewardType::Gold;
    reward.amount = amount;
    return RewardBundle{{reward}};
}

// By default one event completes the mission and a claim pays 1 gold, so added gold counts the
// claims made.
MissionDefinition Mission(std::string id, MissionCategory category, Objective objective,
                          std::int32_t required = 1, RewardBundle rewards = Gold(1)) {
    MissionDefinition mission;
    mission.missionId = std::move(id);
    mission.category = category;
    mission.objectiveType = objective;
    mission.requiredAmount = required;
    mission.rewards = std::move(rewards);
    return mission;
}

// Pays 30 gold. The mission stays locked until those named in prerequisites are completed; an
// empty list leaves it open from the start.
MissionDefinition Story(std::string id, Objective objective, std::int32_t required,
                        std::vector<std::string> prerequisites = {}) {
    MissionDefinition mission = Mission(std::move(id), MissionCategory::Story, objective, required, Gold(30));
    mission.prerequisites = std::move(prerequisites);
    return mission;
}

// Daily missions m1..mN, each paying 1 gold on DefeatEnemies.
std::vector<MissionDefinition> Pool(const std::string& prefix, MissionCategory category, int count) {
    std::vector<MissionDefinition> pool;
    for (int i = 1; i <= count; ++i)
        pool.push_back(Mission(prefix + std::to_string(i), category, Objective::DefeatEnemies, 1));
    return pool;
}

// Keeps the order of the entries, which for a drawn category is the draw order. The overload below
// keeps the order in which the missions are listed.
std::vector<std::string> Ids(std::span<const MissionProgressSaveData> entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) ids.push_back(entry.missionId);
    return ids;
}

std::vector<std::string> Ids(const std::vector<const MissionDefinition*>& missions) {
    std::vector<std::string> ids;
    for (const MissionDefinition* mission : missions) ids.push_back(mission->MissionId());
    return ids;
}

// The result of FromCivil() is dereferenced unchecked, so only valid dates may be passed. The hour
// defaults to noon, well away from the day change at midnight.
Engine::DateTime Utc(int year, int month, int day, int hour = 12) {
    return *Engine::DateTime::FromCivil({year, month, day, hour});
}

class PlayerMissionsTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // From this date follow the keys expected below: the day itself, Monday 2026-12-14 for the
        // week and 2026-12 for the month. The literal draw orders belong to this date and to the
        // account "abc", so changing either means working them out again.
        clock.SetUtcNow(Utc(2026, 12, 18));  // a Friday
        SignIn("abc", "Ana");
    }

    // The account "abc" with "mage" as its active hero, on the board.
    PlayerData& LoadAccount(const MissionBoardDefinition& board, PlayerSaveData save) {
        // The board goes in after loading and by address, so it must outlive the player's use of
        // it. The entries of the current periods can be read as soon as this returns.
        PlayerData& player = Load(save);
        player.SetMissionBoardDefinition(&board);
        return player;
    }
    PlayerData& LoadAccount(const MissionBoardDefinition& board) { return LoadAccount(board, Document()); }

    PlayerSaveData Document() const {
        PlayerSaveData save = AccountDocument();
        save.activeCharacterId = "mage";
        save.ownedCharacterIds = {"mage"};
        return save;
    }

    // Moves the calendar and lets the periodic check notice it.
    void PassTime(Engine::DateTime utc) {
        // Setting the clock alone renews nothing; the frame after it gives the player the chance
        // to compare the new date with its stored period keys.
        clock.SetUtcNow(utc);
        Frames(1, 30.0);
    }
};

TEST_F(PlayerMissionsTest, ThePeriodDrawIsTheSameForAnAccountAndDay) {
    MissionBoardDefinition board;
    // Six missions for the default four daily places, so the draw leaves two out. The weekly pool
    // has as many missions as places: all seven are drawn and only their order is at stake.
    board.dailyPool = Pool("m", MissionCategory::Daily, 6);
    board.weeklyPool = Pool("w", MissionCategory::Weekly, 7);
    board.weeklyActiveCount = 7;
    board.monthlyPool = Pool("p", MissionCategory::MonthlyPass, 2);

    struct Case {
        MissionCategory category;
        std::string key;
        std::vector<std::string> drawn;   // in draw order, as stored
        std::vector<std::string> listed;  // in sort order, as the lobby shows them
    };
    const Case cases[] = {
        {MissionCategory::Daily, "2026-12-18", {"m3", "m5", "m4", "m6"}, {"m3", "m4", "m5", "m6"}},
        {MissionCategory::Weekly,
         "2026-12-14",
         {"w7", "w5", "w3", "w1", "w2", "w6", "w4"},
         {"w1", "w2", "w3", "w4", "w5", "w6", "w7"}},
        {MissionCategory::MonthlyPass, "2026-12", {}, {"p1", "p2"}},
    };
    // A second device loading the same account on the same day draws the same.
    for (int device = 0; device < 2; ++device) {
        // Loading again starts from a new document without mission entries, so equal results come
        // from the draw itself and not from stored progress.
        PlayerData& player = LoadAccount(board);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "category " << static_cast<int>(c.category));
            for (const auto& entry : player.MissionProgress(c.category)) EXPECT_EQ(entry.periodKey, c.key);
            // An empty list means the draw order is not checked for this category; the monthly
            // case compares only the sorted listing.
            if (!c.drawn.empty()) {
                EXPECT_EQ(Ids(player.MissionProgress(c.category)), c.drawn);
            }
            EXPECT_EQ(Ids(player.GetActiveMissions(c.category)), c.listed);
        }
        EXPECT_EQ(Saved(player).weeklyMissionPeriodKey, "2026-12-14");
    }
}

TEST_F(PlayerMissionsTest, ARenewalPaysCompletedMissionsOnlyWhenTheBoardAutoClaims) {
    MissionBoardDefinition board;
    board.dailyActiveCount = 2;
    // Three missions compete for two places, and the three rewards differ, so the gold shows which
    // mission was paid.
    board.dailyPool = {Mission("kill", MissionCategory::Daily, Objective::DefeatEnemies, 1, Gold(40)),
                       Mission("boss", MissionCategory::Daily, Objective::DefeatBosses, 1, Gold(50)),
                       Mission("roll", MissionCategory::Daily, Objective::NaturalTwenties, 1, Gold(60))};
    for (const bool autoClaim : {true, false}) {
        SCOPED_TRACE(autoClaim ? "auto-claim" : "no auto-claim");
        // The previous round left the clock on 20 December, so it is set back before the account
        // is loaded. The flag is also set before loading, on the board that both rounds share.
        clock.SetUtcNow(Utc(2026, 12, 18));
        board.autoClaimCompletedOnRotation = autoClaim;
        PlayerData& player = LoadAccount(board);
        const std::vector<std::string> before = Ids(player.MissionProgress(MissionCategory::Daily));
        // All three objectives are reported, which completes the two drawn missions whichever they
        // are.
        player.RegisterEnemyDefeated();
        player.RegisterBossDefeated();
        player.RegisterNaturalTwenty();
        // Claim the first of today's two, leave the second completed and unclaimed.
        std::string message;
        ASSERT_TRUE(player.TryClaimMission(board.GetMissionById(before[0]), message));
        const std::int32_t goldBefore = player.Gold();
        const std::int32_t unclaimedReward = board.GetMissionById(before[1])->Rewards().Rewards()[0].amount;

        // Midnight UTC starts the new day. If "kill" was claimed and "boss" was left open, the
        // gold is 40 before this step, then 90 with auto-claim or still 40 without it.
        PassTime(Utc(2026, 12, 19, 0));
        EXPECT_EQ(player.Gold(), goldBefore + (autoClaim ? unclaimedReward : 0));
        // The automatic claim raises the same counters as a claim by hand. Without it the
        // completed mission goes away unpaid and uncounted.
        EXPECT_EQ(player.MissionsClaimed(), autoClaim ? 2 : 1);
        EXPECT_EQ(player.DailyMissionsClaimed(), autoClaim ? 2 : 1);
        // Entries of the new day start at zero, even for a mission that was also drawn the day
        // before.
        for (const auto& entry : player.MissionProgress(MissionCategory::Daily)) {
            EXPECT_EQ(entry.periodKey, "2026-12-19");
            EXPECT_EQ(entry.progress, 0);
        }
        EXPECT_EQ(session.queued.back().dailyMissionPeriodKey, "2026-12-19") << "the renewal is saved";
        // A renewal with nothing open pays nothing more.
        PassTime(Utc(2026, 12, 20, 0));
        EXPECT_EQ(player.MissionsClaimed(), autoClaim ? 2 : 1);
    }
}

// Each operation reports its objective with its amount and the active hero as target. The board holds
// one daily mission per objective, each filtered on "mage" where its objective names a hero.
TEST_F(PlayerMissionsTest, OperationsReportTheirObjectives) {
    MissionBoardDefinition board;
    // Runs through the numeric values from 1, so BreakRiftBarrierLayers must stay the highest one
    // for the board to cover them all.
    for (int value = 1; value <= static_cast<int>(Objective::BreakRiftBarrierLayers); ++value) {
        const auto objective = static_cast<Objective>(value);
        MissionDefinition mission =
            Mission("o" + std::to_string(value), MissionCategory::Daily, objective, 100000);
        // A mission with a hero target ignores events that name no hero, so the filter goes only
        // on objectives that report one. "Mage" still has to match the account's "mage".
        if (RPG::ReportsHeroTarget(objective))
            mission.targetId = RPG::DefinitionRef<UI::CharacterClassData>("Mage");
        board.dailyPool.push_back(std::move(mission));
    }
    // Each mission gets a place, so the draw cannot hide an objective.
    board.dailyActiveCount = static_cast<std::int32_t>(board.dailyPool.size());

    struct Case {
        const char* name;
        // A plain function pointer: the lambdas below may not capture anything and must do their
        // work through the player passed in.
        void (*operation)(PlayerData&);
        std::map<Objective, std::int32_t> progress;
    };
    // Expected maps hold just the objectives that move. A won run counts as completed and won, an
    // abandoned one as completed only. Damage of 2^40 does not fit 32 bits and must be clamped:
    // its low 32 bits are zero, so plain truncation would report nothing, whereas the mission
    // fills to 100000. From level 1, 300 experience gains two levels and reaches level 3.
    const Case cases[] = {
        {"enemy", [](PlayerData& p) { p.RegisterEnemyDefeated(); }, {{Objective::DefeatEnemies, 1}}},
        {"boss", [](PlayerData& p) { p.RegisterBossDefeated(); }, {{Objective::DefeatBosses, 1}}},
        {"won run",
         [](PlayerData& p) { p.RegisterRunFinished(true, false); },
         {{Objective::CompleteRifts, 1}, {Objective::WinRifts, 1}}},
        {"abandoned run",
         [](PlayerData& p) { p.RegisterRunFinished(false, false); },
         {{Objective::CompleteRifts, 1}}},
        {"barrier",
         [](PlayerData& p) { p.RegisterRiftBarrierBroken(3); },
         {{Objective::BreakRiftBarrierLayers, 3}}},
        {"no barrier", [](PlayerData& p) { p.RegisterRiftBarrierBroken(0); }, {}},
        {"ones and twenties",
         [](PlayerData& p) {
             p.RegisterNaturalOne();
             p.RegisterNaturalTwenty();
         },
         {{Objective::NaturalOnes, 1}, {Objective::NaturalTwenties, 1}}},
        {"damage",
         [](PlayerData& p) {
             // The negative amount is ignored; it does not lower the 250 already counted.
             p.RegisterDamageDealt(250);
             p.RegisterDamageDealt(-5);
             p.RegisterDamageTaken(40);
         },
         {{Objective::DealDamage, 250}, {Objective::TakeDamage, 40}}},
        {"huge damage",
         [](PlayerData& p) { p.RegisterDamageDealt(std::int64_t{1} << 40); },
         {{Objective::DealDamage, 100000}}},
        {"dodges",
         [](PlayerData& p) {
             // Failed attempts report nothing, so one success among these three calls gives one
             // dodge and no counter-attack.
             p.RegisterDodgeAttempt(true);
             p.RegisterDodgeAttempt(false);
             p.RegisterCounterAttackAttempt(false);
         },
         {{Objective::SuccessfulDodges, 1}}},
        {"counter",
         [](PlayerData& p) { p.RegisterCounterAttackAttempt(true); },
         {{Objective::SuccessfulCounterAttacks, 1}}},
        {"item and potion",
         [](PlayerData& p) {
             // Earning potions and starting a run have no objective on this board: only the item
             // found and the potion used appear.
             p.RegisterItemFound();
             p.RegisterPotionUsed();
             p.RegisterPotionEarned(2);
             p.RegisterRunStarted();
         },
         {{Objective::FindItems, 1}, {Objective::UsePotions, 1}}},
        {"power level below the record",
         [](PlayerData& p) {
             // The objective keeps the highest level reported, so the later 3 neither adds to the
             // 7 nor replaces it.
             p.RegisterPowerLevelReached(7);
             p.RegisterPowerLevelReached(3);
         },
         {{Objective::ReachPowerLevel, 7}}},
        {"experience",
         [](PlayerData& p) { p.AddPlayerExperienceOnly(300, false); },
         {{Objective::EarnPlayerExperience, 300},
          {Objective::GainPlayerLevels, 2},
          {Objective::ReachPlayerLevel, 3}}},
        {"upgrades",
         [](PlayerData& p) {
             std::string message;
             EXPECT_TRUE(p.TryUpgradeDodge(message)) << message;
             EXPECT_TRUE(p.TryUpgradeCounterAttack(message)) << message;
         },
         {{Objective::UpgradeDodge, 1}, {Objective::UpgradeCounterAttack, 1}}},
        {"suppressed",
         [](PlayerData& p) {
             // The kill falls between push and pop and is lost to the missions. The pop restores
             // normal tracking for the player.
             p.PushMissionTrackingSuppression();
             p.RegisterEnemyDefeated();
             p.PopMissionTrackingSuppression();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSaveData save = Document();
        // The upgrade case buys two points at one fragment each; with fewer its second purchase
        // would fail.
        save.skillFragments = 2;
        PlayerData& player = LoadAccount(board, save);
        c.operation(player);
        std::map<Objective, std::int32_t> progress;
        for (const auto& entry : player.MissionProgress(MissionCategory::Daily)) {
            const Objective objective = board.GetMissionById(entry.missionId)->ObjectiveType();
            // Zero entries are left out, so an objective that moved without being expected shows
            // up as an additional key.
            if (entry.progress != 0) progress[objective] = entry.progress;
        }
        EXPECT_EQ(progress, c.progress);
    }

    // Another hero's actions do not count for missions filtered on the mage.
    PlayerSaveData knight = Document();
    knight.activeCharacterId = "knight";
    PlayerData& player = LoadAccount(board, knight);
    player.RegisterEnemyDefeated();
    for (const auto& entry : player.MissionProgress(MissionCategory::Daily)) EXPECT_EQ(entry.progress, 0);
}

TEST_F(PlayerMissionsTest, ProgressAddsUpOrKeepsTheHighestAndStopsAtTheRequiredAmount) {
    struct Case {
        Objective objective;
        std::int32_t required;
        // An amount is added to the progress, while an absolute value is a level reached, of which
        // the highest is kept.
        std::vector<std::pair<std::int32_t, std::int32_t>> events;  // amount, absolute value
        std::int32_t progress;
        bool completed;
    };
    // 900 plus 5000 stops at the required 1000, and a later 7 changes nothing. A negative amount
    // is skipped, so -50 and then 10 give 10. Levels 15 and then 12 keep 15. With an absolute
    // value of 0 the amount serves instead, so {9, 0} gives 9. A required amount of 0 acts as 1:
    // one kill completes the mission.
    const Case cases[] = {
        {Objective::DealDamage, 1000, {{900, 0}, {5000, 0}}, 1000, true},
        {Objective::DealDamage, 1000, {{900, 0}, {5000, 0}, {7, 0}}, 1000, true},
        {Objective::DealDamage, 1000, {{-50, 0}, {10, 0}}, 10, false},
        {Objective::DealDamage, 1000, {{2147483647, 0}}, 1000, true},
        {Objective::ReachPlayerLevel, 20, {{0, 15}, {0, 12}}, 15, false},
        {Objective::ReachPlayerLevel, 20, {{0, 15}, {0, 20}}, 20, true},
        {Objective::ReachPlayerLevel, 20, {{9, 0}}, 9, false},
        {Objective::ReachPlayerLevel, 20, {{0, 0}}, 0, false},
        {Objective::DefeatEnemies, 0, {{1, 0}}, 1, true},
    };
    // Growing a deque at its end leaves existing elements in place. A vector could move the boards
    // while the player still holds the address of one.
    std::deque<MissionBoardDefinition> boards;  // each stays put while its player holds it
    for (const Case& c : cases) {
        MissionBoardDefinition& board = boards.emplace_back();
        board.dailyPool = {Mission("d", MissionCategory::Daily, c.objective, c.required)};
        PlayerData& player = LoadAccount(board);
        for (const auto& [amount, absolute] : c.events)
            player.ReportMissionProgress(c.objective, amount, "mage", absolute);
        const MissionDefinition* mission = &board.dailyPool[0];
        EXPECT_EQ(player.GetMissionProgressValue(mission), c.progress) << c.required;
        EXPECT_EQ(player.IsMissionCompleted(mission), c.completed) << c.required;
    }
}

TEST_F(PlayerMissionsTest, TheStoryChainUnlocksListsAndClaimsInOrder) {
    MissionBoardDefinition board;
    MissionDefinition visible = Story("s3", Objective::DefeatEnemies, 1, {"s1"});
    // A locked mission is normally left out of the listing. With this flag off, s3 is shown while
    // locked, unlike s2, which has the same prerequisite.
    visible.hiddenUntilUnlocked = false;
    // s1 is written twice: one kill still counts once.
    board.storyMissions = {
        Story("s1", Objective::DefeatEnemies, 2), Story("S1 ", Objective::DefeatEnemies, 2),
        Story("s2", Objective::DefeatEnemies, 1, {"s1"}), visible, Story("gold", Objective::EarnGold, 10)};
    // These point into the vector, so storyMissions must not grow or be reassigned afterwards.
    // Index 1 is the second spelling of s1 and is skipped.
    const MissionDefinition* s1 = &board.storyMissions[0];
    const MissionDefinition* s2 = &board.storyMissions[2];
    const MissionDefinition* s3 = &board.storyMissions[3];
    const MissionDefinition* gold = &board.storyMissions[4];
    PlayerData& player = LoadAccount(board);

    // Sorted by id, without the hidden s2 and with s1 listed once.
    EXPECT_EQ(Ids(player.GetActiveMissions(MissionCategory::Story)),
              (std::vector<std::string>{"gold", "s1", "s3"}));
    std::string message;
    // Being listed is not enough: s3 is visible but still locked, and that is reported before its
    // missing progress.
    EXPECT_FALSE(player.TryClaimMission(s3, message));
    EXPECT_EQ(message, "Esta missão não está ativa.");
    EXPECT_FALSE(player.TryClaimMission(s1, message));
    EXPECT_EQ(message, "A missão ainda não foi concluída.");

    // If the second spelling counted as well, this kill would bring s1 to 2 and unlock s2 too
    // early.
    player.RegisterEnemyDefeated();
    EXPECT_EQ(player.GetMissionProgressValue(s1), 1);
    EXPECT_FALSE(player.IsMissionUnlocked(s2));
    // Completing s1 is enough to open the missions that depend on it; its reward is claimed only
    // further down.
    player.RegisterEnemyDefeated();
    EXPECT_TRUE(player.IsMissionCompleted(s1));
    // A save right after that kill already holds the entries of the missions it unlocked.
    std::vector<std::string> saved;
    for (const auto& entry : Saved(player).storyMissionProgress) saved.push_back(entry.missionId);
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::string>{"gold", "s1", "s2", "s3"}));
    // Unlocked at once; the kill that completed s1 did not count for them.
    EXPECT_TRUE(player.IsMissionUnlocked(s2));
    EXPECT_EQ(Ids(player.GetActiveMissions(MissionCategory::Story)),
              (std::vector<std::string>{"gold", "s1", "s2", "s3"}));
    EXPECT_EQ(player.GetMissionProgressValue(s2), 0);
    // One kill serves both missions, as each of them requires 1.
    player.RegisterEnemyDefeated();
    EXPECT_TRUE(player.IsMissionCompleted(s2));
    EXPECT_TRUE(player.IsMissionCompleted(s3));

    const std::size_t saves = session.queued.size();
    // A successful claim queues one save, and the refused second claim pays nothing.
    EXPECT_TRUE(player.TryClaimMission(s1, message));
    EXPECT_EQ(message, "Missão concluída • 30 Ouro");
    EXPECT_EQ(session.queued.size(), saves + 1);
    EXPECT_FALSE(player.TryClaimMission(s1, message));
    EXPECT_EQ(message, "Recompensa já resgatada.");
    // The gold of the claim is no gold earned for a mission.
    EXPECT_EQ(player.GetMissionProgressValue(gold), 0);
    // Only s1 has been paid, 30 gold once. The completed s2 and s3 are the two still waiting to be
    // claimed.
    EXPECT_EQ(player.Gold(), 30);
    EXPECT_EQ(player.StoryMissionsClaimed(), 1);
    EXPECT_EQ(player.GetMissionClaimableCount(MissionCategory::Story), 2);
}

TEST_F(PlayerMissionsTest, ClaimingEverythingPaysEachOpenMissionOnceAndSavesOnce) {
    MissionBoardDefinition board;
    board.storyMissions = {Story("s1", Objective::DefeatEnemies, 1),
                           Story("s2", Objective::DefeatEnemies, 1, {"s1"})};
    board.dailyActiveCount = 2;
    // A single kill completes d1, d2 and s1, while the weekly mission asks for a boss and stays
    // open.
    board.dailyPool = Pool("d", MissionCategory::Daily, 2);
    board.weeklyPool = {Mission("w", MissionCategory::Weekly, Objective::DefeatBosses)};
    PlayerData& player = LoadAccount(board);

    std::string message;
    const std::size_t saves = session.queued.size();
    // std::nullopt claims across all categories. When nothing is open the answer is 0 with a
    // message, and no save is queued.
    EXPECT_EQ(player.ClaimAllMissionRewards(std::nullopt, message), 0);
    EXPECT_EQ(message, "Nenhuma recompensa de missão disponível.");
    EXPECT_EQ(session.queued.size(), saves);

    player.RegisterEnemyDefeated();
    EXPECT_EQ(player.GetMissionClaimableCount(), 3);
    // The category narrows the claim: three rewards are open, none of them weekly, so nothing is
    // paid yet.
    EXPECT_EQ(player.ClaimAllMissionRewards(MissionCategory::Weekly, message), 0);
    EXPECT_EQ(player.ClaimAllMissionRewards(std::nullopt, message), 3);
    EXPECT_EQ(message, "3 recompensa(s) de missão resgatada(s).");
    // Three claims share one save, and neither the kill nor the empty weekly claim queued one.
    EXPECT_EQ(session.queued.size(), saves + 1);
    // 30 for the story mission plus 1 for each of the two daily ones.
    EXPECT_EQ(player.Gold(), 32);
    EXPECT_EQ(player.MissionsClaimed(), 3);
    EXPECT_EQ(player.StoryMissionsClaimed(), 1);
    EXPECT_EQ(player.DailyMissionsClaimed(), 2);
    // s2 was unlocked by the claim of s1 and is not claimed with it.
    EXPECT_TRUE(player.IsMissionUnlocked(&board.storyMissions[1]));
    EXPECT_FALSE(player.IsMissionCompleted(&board.storyMissions[1]));
}

TEST_F(PlayerMissionsTest, WithoutABoardMissionsRefuseButExperienceStillCounts) {
    // Load() is called directly here, so no board is installed, unlike with LoadAccount().
    PlayerData& player = Load(Document());
    const MissionDefinition mission = Mission("d", MissionCategory::Daily, Objective::DefeatEnemies);
    std::string message;
    EXPECT_FALSE(player.TryClaimMission(&mission, message));
    EXPECT_EQ(message, "MissionBoardDefinition não configurado.");
    EXPECT_EQ(player.ClaimAllMissionRewards(std::nullopt, message), 0);
    EXPECT_EQ(message, "MissionBoardDefinition não configurado.");
    EXPECT_TRUE(player.GetActiveMissions(MissionCategory::Daily).empty());
    EXPECT_EQ(player.GetMissionClaimableCount(), 0);
    // Levels need no board. The first two level-ups cost 2125 together, so 3000 leads to level 3
    // with 875 left over.
    EXPECT_EQ(player.AddMissionExperience(3000, false), 2);
    EXPECT_EQ(player.MissionLevel(), 3);
    EXPECT_EQ(player.MissionLevelExperience(), 875);
}

TEST_F(PlayerMissionsTest, MissionExperienceRaisesTheLevelAndPaysMilestonesInOrder) {
    UI::CharacterClassData knight;
    knight.classId = "knight";
    UI::CharacterClassData rogue;
    rogue.classId = "rogue";
    // The reward refers to the hero by address, so knight and rogue are declared before the board
    // and live as long as the test.
    const auto heroReward = [](const UI::CharacterClassData& hero) {
        MetaReward reward;
        reward.rewardType = MetaRewardType::Hero;
        reward.hero = RPG::DefinitionRef<UI::CharacterClassData>(&hero);
        return RewardBundle{{reward}};
    };
    MissionBoardDefinition board;
    // Written out of order: level 3 stands before level 2, but payment must follow the levels. The
    // grant of 3000 passes both at once, which makes the order visible.
    board.missionLevelMilestones = {{3, heroReward(rogue)}, {2, heroReward(knight)}, {4, Gold(5)}};
    board.dailyPool = {Mission("rich", MissionCategory::Daily, Objective::EarnGold, 5)};
    PlayerData& player = LoadAccount(board);

    struct Case {
        std::int32_t amount;
        std::int32_t gained;
        std::int32_t level;
        std::int32_t experience;
    };
    // Zero and negative amounts change nothing. 3000 gains two levels and leaves 875; 375 more
    // makes exactly the 1250 that level 3 needs, so level 4 begins with 0 and not with a level
    // still pending.
    const Case steps[] = {{0, 0, 1, 0}, {-4, 0, 1, 0}, {3000, 2, 3, 875}, {375, 1, 4, 0}};
    std::int64_t total = 0;
    for (const Case& step : steps) {
        EXPECT_EQ(player.AddMissionExperience(step.amount, false), step.gained) << step.amount;
        // The lifetime total takes positive amounts only and is not reduced by level-ups: it ends
        // at 3375.
        total += std::max(step.amount, 0);
        EXPECT_EQ(player.MissionLevel(), step.level);
        EXPECT_EQ(player.MissionLevelExperience(), step.experience);
        EXPECT_EQ(player.TotalMissionExperienceEarned(), total);
    }
    const std::vector<std::string> owned(player.OwnedCharacterIds().begin(),
                                         player.OwnedCharacterIds().end());
    // Had milestones been paid in the order they are written, rogue would come before knight.
    EXPECT_EQ(owned, (std::vector<std::string>{"mage", "knight", "rogue"}));
    // The 5 gold belongs to the milestone of level 4, reached by the last step.
    EXPECT_EQ(player.Gold(), 5);
    EXPECT_EQ(player.GetMissionProgressValue(&board.dailyPool[0]), 0) << "milestone gold is not earned gold";

    // Each level costs 1 here, so 25000 would pay for 25000 levels. One call stops after 10000:
    // the level goes from 1 to 10001, and the 15000 not spent stay as experience instead of being
    // lost.
    MissionBoardDefinition flat;
    flat.baseXpPerMissionLevel = 1;
    flat.xpGrowthPerLevel = 0;
    PlayerData& fast = LoadAccount(flat);
    EXPECT_EQ(fast.AddMissionExperience(25000, false), 10000);
    EXPECT_EQ(fast.MissionLevel(), 10001);
    EXPECT_EQ(fast.MissionLevelExperience(), 15000);
}

TEST_F(PlayerMissionsTest, SuppressionNestsAndNeverGoesBelowZero) {
    MissionBoardDefinition board;
    board.dailyPool = {Mission("kill", MissionCategory::Daily, Objective::DefeatEnemies, 10)};
    PlayerData& player = LoadAccount(board);
    // A pop without a push must leave the depth at 0. If it went to -1, the pushes that follow
    // would fall one short and the kill below would count.
    player.PopMissionTrackingSuppression();
    EXPECT_FALSE(player.IsMissionTrackingSuppressed());
    player.PushMissionTrackingSuppression();
    player.PushMissionTrackingSuppression();
    // Two pushes and one pop leave a depth of 1, so tracking is still off for the next kill.
    player.PopMissionTrackingSuppression();
    player.RegisterEnemyDefeated();
    EXPECT_EQ(player.GetMissionProgressValue(&board.dailyPool[0]), 0);
    player.PopMissionTrackingSuppression();
    // Progress reads 1 and not 2: the kill made under suppression is not added afterwards.
    player.RegisterEnemyDefeated();
    EXPECT_EQ(player.GetMissionProgressValue(&board.dailyPool[0]), 1);
}

TEST_F(PlayerMissionsTest, LoadingMergesDuplicatesAndNormalisingAgainChangesNothing) {
    PlayerSaveData save = Document();
    save.missionLevel = -3;
    save.missionsClaimed = -1;
    // " S1 " and "s1" are one mission. Merging keeps the higher progress, 5 and not the sum 8, and
    // the claim. A claimed entry is also marked completed. The entry without an id is dropped, and
    // -4 becomes 0.
    save.storyMissionProgress = {{" S1 ", 3, false, false, {}},
                                 {"", 9, true, true, {}},
                                 {"s2", -4, false, false, {}},
                                 {"s1", 5, false, true, {}}};
    PlayerData& player = Load(save);
    // Levels start at 1, so -3 is raised to it; the claim counter has 0 as its floor.
    EXPECT_EQ(player.MissionLevel(), 1);
    const std::vector<MissionProgressSaveData> expected = {{"s1", 5, true, true, {}},
                                                           {"s2", 0, false, false, {}}};
    const auto story = player.MissionProgress(MissionCategory::Story);
    EXPECT_EQ(std::vector<MissionProgressSaveData>(story.begin(), story.end()), expected);

    const PlayerSaveData once = Saved(player);
    // Loads what was just saved and saves it again. A difference here would mean that an account
    // changes on each load even without play.
    const PlayerSaveData twice = Saved(Load(once));
    EXPECT_EQ(twice.storyMissionProgress, once.storyMissionProgress);
    EXPECT_EQ(twice.missionLevel, once.missionLevel);
    EXPECT_EQ(twice.missionsClaimed, 0);
}

// Random play: events, claims, days passing, saves and reloads. Every mission pays one gold, so the gold
// counts the claims; a claim is paid once, and the lists keep their rules throughout.
TEST_F(PlayerMissionsTest, RandomPlayNeverPaysAClaimTwice) {
    MissionBoardDefinition board;
    board.storyMissions = {
        Story("s1", Objective::DefeatEnemies, 3), Story("s2", Objective::DealDamage, 50, {"s1"}),
        Story("s3", Objective::DefeatEnemies, 5, {"s2"}), Story("s4", Objective::ReachPowerLevel, 9)};
    // Story() pays 30, which would break the count of one gold per claim used below.
    for (auto& mission : board.storyMissions) mission.rewards = Gold(1);
    // Fewer places than the eight missions of each pool, so renewals can bring in other missions.
    board.dailyActiveCount = 3;
    board.weeklyActiveCount = 2;
    board.monthlyActiveCount = 2;
    const Objective objectives[] = {Objective::DefeatEnemies, Objective::DealDamage,
                                    Objective::ReachPowerLevel, Objective::DefeatBosses};
    for (int i = 0; i < 8; ++i) {
        // Each objective occurs twice per pool. Daily missions need 1 to 3, weekly ones 4 to 11
        // and monthly ones 10 to 17, so some are completed early and others span many steps.
        const Objective objective = objectives[i % 4];
        board.dailyPool.push_back(
            Mission("d" + std::to_string(i), MissionCategory::Daily, objective, 1 + i % 3));
        board.weeklyPool.push_back(
            Mission("w" + std::to_string(i), MissionCategory::Weekly, objective, 4 + i));
        board.monthlyPool.push_back(
            Mission("p" + std::to_string(i), MissionCategory::MonthlyPass, objective, 10 + i));
    }
    // The result of the lookup is dereferenced, so this takes only ids that are on the board.
    const auto required = [&](const std::string& id) { return board.GetMissionById(id)->RequiredAmount(); };

    using Key = std::tuple<int, std::string, std::string>;
    // Copies the entries by value, so a snapshot stays valid after a reload. The period is part of
    // the key: the same mission drawn on another day is a new entry and may be claimed again.
    const auto snapshot = [](const PlayerData& player) {
        std::map<Key, MissionProgressSaveData> entries;
        for (const MissionCategory category : RPG::kMissionCategories) {
            for (const auto& entry : player.MissionProgress(category)) {
                // emplace() does not overwrite, so a false answer means that one category holds
                // the same mission twice for one period.
                const bool added =
                    entries.emplace(Key{static_cast<int>(category), entry.missionId, entry.periodKey}, entry)
                        .second;
                EXPECT_TRUE(added) << "two entries of " << entry.missionId;
            }
        }
        return entries;
    };

    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // std::mt19937 yields the same sequence for a seed on any standard library, so a failing
        // step can be repeated.
        std::mt19937 random(seed);
        // Gives 0 to n - 1. n must be positive, as the remainder by zero is undefined.
        const auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
        // Late December, so the advancing clock crosses a day, a week, a month and a year.
        clock.SetUtcNow(Utc(2026, 12, 28));
        // A pointer, because the reload step makes it refer to the player returned by a new
        // Load().
        PlayerData* player = &LoadAccount(board);
        // Starts empty for each seed, since each seed plays a fresh account.
        std::set<Key> claimedEver;
        for (int step = 0; step < 250; ++step) {
            const auto before = snapshot(*player);
            const std::int32_t claimsBefore = player->MissionsClaimed();
            const std::int32_t goldBefore = player->Gold();
            std::string message;
            switch (below(7)) {
                case 0:
                    player->RegisterEnemyDefeated();
                    break;
                case 1:
                    player->RegisterDamageDealt(below(40));
                    break;
                case 2:
                    player->RegisterPowerLevelReached(below(15));
                    player->RegisterBossDefeated();
                    break;
                case 3: {
                    // Picks from the whole pool, so the mission may be locked, not drawn,
                    // unfinished or already claimed. The answer is ignored: the comparison after
                    // the step shows whether anything was paid. The pools must not be empty, as
                    // below() needs a positive range.
                    const MissionCategory category =
                        RPG::kMissionCategories[static_cast<std::size_t>(below(4))];
                    const auto& pool = board.GetPool(category);
                    player->TryClaimMission(
                        &pool[static_cast<std::size_t>(below(static_cast<int>(pool.size())))], message);
                    break;
                }
                case 4:
                    player->ClaimAllMissionRewards(std::nullopt, message);
                    break;
                case 5:
                    // Moves 1 to 60 hours ahead, so a step may skip a whole day.
                    clock.Advance(3600.0 * (1 + below(60)));
                    Frames(1, 30.0);
                    break;
                case 6: {
                    // Saved before the clock moves by 0 to 29 hours. The period can thus change
                    // between save and load, and the renewal then has to happen when the account
                    // comes back.
                    const PlayerSaveData saved = Saved(*player);
                    clock.Advance(3600.0 * below(30));
                    player = &Load(saved);
                    // The test installs the board again after each load, as LoadAccount() does.
                    player->SetMissionBoardDefinition(&board);
                    break;
                }
            }
            const auto after = snapshot(*player);
            // Claims made in this step: entries now claimed that were not, and completed unclaimed entries a
            // renewal took away (the board claims them).
            std::int32_t claims = 0;
            for (const auto& [key, entry] : after) {
                if (entry.claimed && !(before.contains(key) && before.at(key).claimed)) ++claims;
            }
            // A completed entry that disappeared unclaimed was paid by the renewal. This relies on
            // the board's default for autoClaimCompletedOnRotation, which the test leaves
            // unchanged.
            for (const auto& [key, entry] : before) {
                if (entry.completed && !entry.claimed && !after.contains(key)) ++claims;
            }
            // Asserted, so the run ends at the first wrong step instead of carrying the error
            // through the rest.
            ASSERT_EQ(player->MissionsClaimed() - claimsBefore, claims) << "step " << step;
            // With one gold per mission, the gold gained must equal the claims. A reward paid
            // twice would show here even if the counter were right.
            ASSERT_EQ(player->Gold() - goldBefore, claims) << "step " << step;
            EXPECT_EQ(player->MissionsClaimed(),
                      player->StoryMissionsClaimed() + player->DailyMissionsClaimed() +
                          player->WeeklyMissionsClaimed() + player->MonthlyMissionsClaimed());
            for (const auto& [key, entry] : after) {
                // Once claimed, a mission must not appear unclaimed again in the same period, not
                // even after a reload.
                ASSERT_TRUE(entry.claimed || !claimedEver.contains(key)) << entry.missionId << " reopened";
                if (entry.claimed) claimedEver.insert(key);
                EXPECT_TRUE(!entry.claimed || entry.completed) << entry.missionId;
                // Completed and full progress must agree in both directions: no entry is completed
                // early, and none that is full stays open.
                EXPECT_EQ(entry.completed, entry.progress == required(entry.missionId)) << entry.missionId;
                EXPECT_LE(entry.progress, required(entry.missionId)) << entry.missionId;
            }
        }
        // Guards against a run in which hardly anything was claimed and the checks above would
        // pass without proving much.
        EXPECT_GT(player->MissionsClaimed(), 10);
    }
}

}  // namespace
}  // namespace Velmo::Player
