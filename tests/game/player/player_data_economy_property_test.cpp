// Random sequences of everything a player can do with the economy, across saves and reloads and across
// the turn of mission periods: no balance ever reads negative, no claim is ever paid twice, and the
// counters that follow one another stay in step.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/item_data.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/slot_machine_definition.h"
#include "game/player/player_data.h"
#include "game/save/save_json.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

using RPG::MetaRewardType;
using RPG::MissionCategory;
using RPG::MissionObjectiveType;
using Save::PlayerSaveData;

// Builds a reward that needs only a type and an amount; an item reward gets its item set
// separately.
RPG::MetaReward Reward(MetaRewardType type, std::int32_t amount) {
    RPG::MetaReward reward;
    reward.rewardType = type;
    reward.amount = amount;
    return reward;
}

RPG::MissionDefinition Mission(std::string id, MissionCategory category, MissionObjectiveType objective,
                               std::int32_t required, RPG::MetaReward reward) {
    RPG::MissionDefinition mission;
    mission.missionId = std::move(id);
    mission.category = category;
    mission.objectiveType = objective;
    mission.requiredAmount = required;
    mission.rewards.rewards = {reward};
    return mission;
}

// Sets up a small economy whose rewards feed one another. Mission experience reaches a milestone
// that pays battle pass experience, pass tiers pay mission experience back, and collecting pass
// rewards counts towards a weekly mission. Random steps therefore set off chains of progress
// across systems instead of touching one balance at a time.
class PlayerEconomyPropertyTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("3e8d-economy", "Elisa");
        potion_.itemId = "pocao";
        potion_.maxStack = 99;

        using O = MissionObjectiveType;
        board_.storyMissions = {
            Mission("s1", MissionCategory::Story, O::DefeatEnemies, 3, Reward(MetaRewardType::Gold, 50)),
            Mission("s2", MissionCategory::Story, O::SpinSlots, 2,
                    Reward(MetaRewardType::MissionExperience, 900)),
        };
        // The second story mission stays locked behind the first, so the runs also cover a mission
        // that becomes available midway.
        board_.storyMissions[1].prerequisites = {"s1"};
        board_.dailyPool = {
            Mission("d1", MissionCategory::Daily, O::EarnGold, 100, Reward(MetaRewardType::SlotTicket, 2)),
            Mission("d2", MissionCategory::Daily, O::SpendGold, 50,
                    Reward(MetaRewardType::BattlePassExperience, 700)),
            Mission("d3", MissionCategory::Daily, O::DefeatEnemies, 2,
                    Reward(MetaRewardType::SoulEssence, 100)),
        };
        // Two of three daily missions and one of two weekly ones are active at a time, which
        // leaves each rotation a choice to make. The monthly pool is left empty.
        board_.dailyActiveCount = 2;
        board_.weeklyPool = {
            Mission("w1", MissionCategory::Weekly, O::CollectBattlePassReward, 1,
                    Reward(MetaRewardType::Gold, 500)),
            Mission("w2", MissionCategory::Weekly, O::EarnBattlePassExperience, 500,
                    Reward(MetaRewardType::PlayerExperience, 300)),
        };
        board_.weeklyActiveCount = 1;
        board_.missionLevelMilestones.resize(1);
        board_.missionLevelMilestones[0].level = 2;
        board_.missionLevelMilestones[0].rewards.rewards = {
            Reward(MetaRewardType::BattlePassExperience, 1500)};

        pass_.seasonId = "season_test";
        // Tier n pays 10 * n gold on the basic track, so tier 3 pays 30, and a flat 400 mission
        // experience on the advanced one. Only the basic track is given a repeating reward here.
        for (std::int32_t level = 1; level <= 4; ++level) {
            RPG::BattlePassTier& tier = pass_.tiers.emplace_back();
            tier.level = level;
            tier.basicRewards.rewards = {Reward(MetaRewardType::Gold, 10 * level)};
            tier.advancedRewards.rewards = {Reward(MetaRewardType::MissionExperience, 400)};
        }
        pass_.repeatingBasicRewards.rewards = {Reward(MetaRewardType::SlotTicket, 1)};

        RPG::SlotRewardEntry essence;
        essence.reward = Reward(MetaRewardType::SoulEssence, 30);
        RPG::SlotRewardEntry gold;
        gold.reward = Reward(MetaRewardType::Gold, 40);
        gold.jackpot = true;
        RPG::SlotRewardEntry potion;
        potion.reward = Reward(MetaRewardType::Item, 1);
        // The entry refers to the fixture's own potion_, which is declared before slots_ and so is
        // destroyed after it.
        potion.reward.item = RPG::DefinitionRef<RPG::ItemData>(&potion_);
        slots_.entries = {essence, gold, potion};
        slots_.ticketGoldPrice = 25;
        slots_.soulEssencePitySpins = 5;
    }

    // Gives a player the test's pass and mission board. The test wraps each Load in it, because
    // the definitions are set on the player and are not part of the save document it is loaded
    // from.
    PlayerData& Install(PlayerData& player) {
        player.SetActiveBattlePassDefinition(&pass_);
        player.SetMissionBoardDefinition(&board_);
        return player;
    }

    RPG::ItemData potion_;
    RPG::MissionBoardDefinition board_;
    RPG::BattlePassDefinition pass_;
    RPG::SlotMachineDefinition slots_;
};

// Compares the live state with the document saved from it. The ASSERT macros return from this
// function only, so after a failure here the calling loop still goes on to its next step.
void ExpectInStep(const PlayerData& player, const PlayerSaveData& saved) {
    for (const std::int32_t balance :
         {player.Gold(), player.BattlePoints(), player.SlotTickets(), player.SoulEssence(),
          player.SkillFragments(), player.D4Count(), player.D20Count()})
        ASSERT_GE(balance, 0);
    // Stricter than the check above: the starting D20 must survive every conversion and sacrifice
    // in the sequence.
    ASSERT_GE(player.D20Count(), 1);
    const PlayerStatistics& stats = player.Statistics();
    // Each spin uses exactly one ticket, and each gacha roll costs 100 soul essence. A refund has
    // to keep the second pair in step too, by changing both counters or neither.
    ASSERT_EQ(stats.slotTicketsUsed, stats.totalSlotSpins);
    ASSERT_EQ(stats.soulEssenceSpent, 100 * stats.gachaRolls);
    ASSERT_EQ(player.MissionsClaimed(), player.StoryMissionsClaimed() + player.DailyMissionsClaimed() +
                                            player.WeeklyMissionsClaimed() + player.MonthlyMissionsClaimed());
    for (const Save::BattlePassSeasonSaveData& season : saved.battlePassSeasons) {
        if (season.seasonId != "season_test") continue;
        // Each claimed level is listed once, and every reward counted was a listed claim or a repeat.
        ASSERT_EQ(season.basicClaimedLevels,
                  Save::BattlePassSeasonSaveData::NormalizeLevelList(season.basicClaimedLevels));
        // With levels 1, 2 and 3 claimed and two repeats, the statistic must read 5. This works
        // because a run starts with no claims in the season, so both sides count from the same
        // point.
        ASSERT_EQ(stats.battlePassBasicRewardsClaimed,
                  static_cast<std::int32_t>(season.basicClaimedLevels.size()) + season.basicRepeatClaims);
        ASSERT_EQ(
            stats.battlePassAdvancedRewardsClaimed,
            static_cast<std::int32_t>(season.advancedClaimedLevels.size()) + season.advancedRepeatClaims);
    }
    for (const MissionCategory category : RPG::kMissionCategories) {
        std::vector<std::string> ids;
        for (const Save::MissionProgressSaveData& entry : player.MissionProgress(category)) {
            // A claimed entry must also be completed; completed but unclaimed is allowed. The loop
            // below it then makes sure that no mission has two entries in one category, which
            // could otherwise be paid twice.
            ASSERT_TRUE(!entry.claimed || entry.completed);
            for (const std::string& seen : ids) ASSERT_NE(seen, entry.missionId);
            ids.push_back(entry.missionId);
        }
    }
}

TEST_F(PlayerEconomyPropertyTest, RandomSequencesKeepBalancesAndClaimsSound) {
    // The fixed seed gives the same stream of draws on each execution, so a failing run and step
    // can be reached again.
    std::mt19937_64 random(4242);
    // What the runs did, so that a run of refusals alone cannot pass for sound.
    std::int64_t missionClaims = 0;
    std::int64_t passClaims = 0;
    std::int64_t spins = 0;
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        // Puts the clock back to a morning of its own for each run, since the previous run has
        // moved it far ahead.
        clock.SetUtcNow(*Engine::DateTime::FromCivil({2026, 12, 1 + run, 10, 0, 0}));
        PlayerSaveData start = AccountDocument();
        start.gold = static_cast<std::int32_t>(random() % 3000);
        start.battlePassSeasons.resize(1);
        start.battlePassSeasons[0].seasonId = "season_test";
        // Even runs own the advanced track and odd ones do not, so refusals and payouts on that
        // track are both covered.
        start.battlePassSeasons[0].advancedUnlocked = run % 2 == 0;
        // Held as a pointer because the reload step replaces the player and has to point this at
        // the new one.
        PlayerData* player = &Install(Load(start));

        for (int step = 0; step < 400; ++step) {
            std::string message;
            std::vector<RPG::SlotSpinResult> results;
            // Draws from a range that includes both ends: pick(-50, 400) takes the remainder by
            // 451 and shifts it down by 50. Many ranges reach zero or below, so invalid amounts
            // are tried along with valid ones.
            const auto pick = [&random](std::int64_t low, std::int64_t high) {
                return static_cast<std::int32_t>(
                    low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1)));
            };
            const MissionCategory category = RPG::kMissionCategories[random() % 4];
            switch (random() % 16) {
                case 0:
                    player->AddGold(pick(-50, 400), random() % 2 == 0);
                    break;
                case 1:
                    player->TrySpendGold(pick(-10, 300));
                    break;
                case 2:
                    player->AddPermanentExperience(pick(-5, 900));
                    break;
                case 3:
                    player->TryPurchaseD4();
                    player->TryConvertFiveD4ToD20();
                    player->TrySacrificeFiveD20ForTranscendence();
                    break;
                case 4:
                    // A paid roll is finished at once, either by unlocking a character or by a
                    // refund, so no step ends between payment and outcome.
                    if (player->TrySpendSoulEssenceForGacha(message)) {
                        if (random() % 2 == 0)
                            player->RegisterGachaCharacterUnlocked(true);
                        else
                            player->RefundFailedGachaSpend(true);
                    }
                    break;
                case 5:
                    player->TryBuySlotTickets(pick(-1, 6), &slots_, message);
                    break;
                case 6:
                    player->TrySpinSlots(&slots_, pick(0, 8), results, message);
                    break;
                case 7:
                    // Levels 0, 5 and 6 lie outside the four tiers and test claims for tiers that
                    // do not exist.
                    player->TryClaimBattlePassTier(pick(0, 6), random() % 2 == 0, message);
                    break;
                case 8:
                    player->ClaimAllAvailableBattlePassRewards(message);
                    break;
                case 9:
                    player->ClaimAvailableBattlePassRepeats(random() % 2 == 0, message);
                    break;
                case 10:
                    player->RegisterEnemyDefeated();
                    break;
                case 11: {
                    const std::vector<const RPG::MissionDefinition*> missions =
                        player->GetActiveMissions(category);
                    // The list can be empty, for instance for the monthly category, and taking a
                    // remainder by its size would then divide by zero.
                    if (!missions.empty()) {
                        const RPG::MissionDefinition* mission = missions[random() % missions.size()];
                        const bool first = player->TryClaimMission(mission, message);
                        // A claim that went through never goes through again.
                        if (first) {
                            ASSERT_FALSE(player->TryClaimMission(mission, message));
                        }
                    }
                    break;
                }
                case 12: {
                    // The count is read before claiming, because afterwards it must be zero. The
                    // number promised to the player has to match the number actually paid out.
                    const std::int32_t claimable = player->GetMissionClaimableCount(std::nullopt);
                    ASSERT_EQ(player->ClaimAllMissionRewards(std::nullopt, message), claimable);
                    ASSERT_EQ(player->GetMissionClaimableCount(std::nullopt), 0);
                    break;
                }
                case 13:
                    // Jumps of 1 to 60 hours come up about 25 times in 400 steps, roughly a month
                    // per run, so daily and weekly periods turn many times.
                    clock.Advance(3600.0 * pick(1, 60));
                    player->EnsureMissionRotations(true);
                    break;
                case 14:
                    player->AddMissionExperience(pick(-5, 1500), random() % 2 == 0);
                    break;
                case 15: {
                    // A fresh load may finish what the live state leaves for later (the entry of a story
                    // mission just unlocked); from there on, save and load change nothing.
                    player = &Install(Load(Saved(*player)));
                    const PlayerSaveData settled = Saved(*player);
                    player = &Install(Load(settled));
                    // Comparing the JSON text covers every field that is written, including ones
                    // this test never names.
                    ASSERT_EQ(Save::WriteSaveJson(Saved(*player)), Save::WriteSaveJson(settled));
                    break;
                }
            }
            // Runs after every step, refused ones included, so a broken rule shows up at the step
            // that caused it.
            ExpectInStep(*player, Saved(*player));
        }
        missionClaims += player->MissionsClaimed();
        passClaims += player->Statistics().battlePassBasicRewardsClaimed +
                      player->Statistics().battlePassAdvancedRewardsClaimed;
        spins += player->Statistics().totalSlotSpins;
    }
    // These floors are totals over all twelve runs and sit well below the 4800 steps taken; they
    // only prove that claims and spins really happened.
    EXPECT_GT(missionClaims, 20);
    EXPECT_GT(passClaims, 20);
    EXPECT_GT(spins, 50);
}

}  // namespace
}  // namespace Velmo::Player
