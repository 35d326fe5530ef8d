/*
 * Writes small JSON definition files into a test content folder, loads that folder and compares
 * what comes back. The fixture lays down the files that references point at, each test adds the
 * definitions it is about, and Load() has to follow those writes because it reads the folder as it
 * stands. One test follows bound references through the database by pointer; the others compare
 * the whole list from Problems() with expected texts. A definition is referred to by its file name
 * without the extension, and ids match whatever their case or outer spaces.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "content_folder_fixture.h"
#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/mission_board_definition.h"
#include "game/definitions/player_rank_definition.h"
#include "game/definitions/slot_machine_definition.h"

namespace Velmo::App {
namespace {

// The mission board, the battle pass, the slot machine and the ranks, each a file of its own beside a hero
// and an item for their references to land on.
class ProgressionKindsTest : public Testing::ContentFolderTest {
protected:
    // GoogleTest builds a new fixture object for each test, so these files are in place before
    // every test body runs. Paths are relative to the content folder, which is why the reported
    // problems begin with "content/definitions".
    ProgressionKindsTest() {
        // References use the file name, so "ferreiro" finds this hero. No file is written for
        // "bruxa", which leaves that id dangling in the test of bad files.
        Write("definitions/heroes/ferreiro.json", R"({"className":"Ferreiro","rarity":"Common"})");
        // Supplies the item id pocao and the display name that the reward text prints later. The
        // ids espada and amuleto get no file, so references to them cannot be bound.
        Write("definitions/items/pocao.json",
              R"({"displayName":"Poção","itemType":"Consumable","maxStack":99})");
        // An empty svg element is enough, as the tests look only at the icon's path and at whether
        // the file can be found.
        Write("art/missoes/forja.svg", "<svg/>");
    }
};

// Covers the valid case: the load has to end without a single problem, and each reference followed
// below has to lead to the object that the database itself holds.
TEST_F(ProgressionKindsTest, LoadsEachKindAndBindsItsReferences) {
    // Each rotating pool holds one mission for an active count of 1, which just meets the rule
    // that a pool is no smaller than what its period offers. The target " Ferreiro " and the
    // prerequisite "S1" differ from the real ids in case or outer spaces, so they bind only if
    // both differences are ignored. Mission s1 leaves requiredAmount out, which is accepted. A
    // reward that gives an item without a rewardType counts as an item reward.
    Write("definitions/mission_board.json",
          R"({"dailyActiveCount":1,"weeklyActiveCount":1,"monthlyActiveCount":1,
        "storyMissions":[
          {"missionId":"s1","category":"Story","objectiveType":"CompleteRifts","icon":"art/missoes/forja.svg"},
          {"missionId":"s2","category":"Story","objectiveType":"DefeatEnemies","requiredAmount":20,
           "targetId":" Ferreiro ","prerequisites":["S1"],
           "rewards":{"rewards":[{"item":"pocao","amount":3},{"rewardType":"MissionExperience","amount":200}]}}],
        "dailyPool":[{"missionId":"d1","category":"Daily","objectiveType":"SpinSlots","requiredAmount":3}],
        "weeklyPool":[{"missionId":"w1","category":"Weekly","objectiveType":"DefeatBosses","requiredAmount":5}],
        "monthlyPool":[{"missionId":"m1","category":"MonthlyPass","objectiveType":"ReachPowerLevel","requiredAmount":50}],
        "missionLevelMilestones":[{"level":2,"rewards":{"rewards":[{"rewardType":"Hero","hero":"ferreiro"}]}}]})");
    // One tier fills both tracks. The gold on the basic track needs no reference, while the
    // potions on the advanced track have to be bound to the item.
    Write("definitions/battle_pass.json", R"({"seasonId":"season_001","tiers":[
        {"level":1,"basicRewards":{"rewards":[{"rewardType":"Gold","amount":400}]},
         "advancedRewards":{"rewards":[{"item":"pocao","amount":2}]}}]})");
    // The assertions use indexes 1 and 2, so the order of these entries matters. The middle entry
    // has weight 0, the lowest value accepted, and the last is the soul-essence prize without
    // which the load would report a problem.
    Write("definitions/slot_machine.json", R"({"entries":[
        {"reward":{"rewardType":"Gold","amount":600},"weight":3},
        {"reward":{"item":"pocao","amount":2},"weight":0},
        {"reward":{"rewardType":"SoulEssence","amount":10},"weight":1,"jackpot":true}]})");
    // The first tier starts at level 1 and the second lies above it, as the rank rules demand. The
    // accent channels stay within 0 to 1.
    Write("definitions/player_ranks.json", R"({"tiers":[{"minLevel":1,"displayName":"CINZA"},
        {"minLevel":20,"displayName":"BRASA","icon":"art/missoes/forja.svg","accent":{"r":1,"g":0.4,"b":0.2,"a":1}}]})");

    const ContentLoad load = Load();
    // Comparing with an empty list, rather than only asking whether the load succeeded, prints the
    // problem texts on failure. The test ends here in that case, before anything is read from the
    // database.
    ASSERT_EQ(Problems(load), std::vector<std::string>{});
    const auto* hero = load.database.Find<UI::CharacterClassData>("ferreiro");
    const auto* potion = load.database.Find<RPG::ItemData>("pocao");

    const auto* board = load.database.Single<RPG::MissionBoardDefinition>();
    ASSERT_NE(board, nullptr);
    const RPG::MissionDefinition* chained = board->GetMissionById("s2");
    ASSERT_NE(chained, nullptr);
    // Pointers are compared, so the target has to be the database's own hero and not an equal
    // copy.
    EXPECT_EQ(chained->targetId.Get(), hero);
    EXPECT_TRUE(chained->MatchesTarget("FERREIRO"));
    // The board returns pointers to its missions, so the written "S1" has to lead to the same
    // object that a lookup of "s1" gives.
    EXPECT_EQ(board->GetPrerequisites(*chained),
              std::vector<const RPG::MissionDefinition*>{board->GetMissionById("s1")});
    // The parts follow the order of the rewards in the file: 3 potions become "Poção x3", 200
    // mission experience becomes "200 XP de Missão", and a bullet with two spaces on each side
    // joins them.
    EXPECT_EQ(chained->Rewards().GetDisplayText(), "Poção x3  •  200 XP de Missão");
    EXPECT_EQ(board->StoryMissions()[0].Icon().Text(), "art/missoes/forja.svg");
    // The argument is the milestone's level and not its index: the only milestone sits at index 0
    // with level 2. The null test has to come first because the next line dereferences the result.
    ASSERT_NE(board->GetMissionLevelMilestoneRewards(2), nullptr);
    EXPECT_EQ(board->GetMissionLevelMilestoneRewards(2)->Rewards()[0].Hero(), hero);

    const auto* pass = load.database.Single<RPG::BattlePassDefinition>();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(pass->GetTier(1), nullptr);
    EXPECT_EQ(pass->GetTier(1)->AdvancedRewards().Rewards()[0].Item(), potion);

    const auto* slot = load.database.Single<RPG::SlotMachineDefinition>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->entries[1].reward.Item(), potion);
    EXPECT_TRUE(slot->entries[1].IsConfigured()) << "a weight of 0 is allowed: the entry is only rare";
    // The pity prize is expected to be the entry inside the pool, so its address is compared with
    // that of the third entry.
    EXPECT_EQ(slot->GetGuaranteedSoulEssenceEntry(), &slot->entries[2]);

    const auto* ranks = load.database.Single<RPG::PlayerRankDefinition>();
    ASSERT_NE(ranks, nullptr);
    // Level 25 is past the 20 that BRASA needs, so the highest tier reached wins. At level 5 only
    // the tier of level 1 is reached, which makes 20 the next threshold.
    EXPECT_EQ(ranks->GetTierForLevel(25).DisplayName(), "BRASA");
    EXPECT_EQ(ranks->GetNextTierLevel(5), 20);
}

// One bad file per kind; every problem of all four is reported in one load, with its file and place.
TEST_F(ProgressionKindsTest, ReportsEveryProblemOfEveryKindAtOnce) {
    // The daily count of 3 exceeds the two missions in its pool, and the monthly count is left
    // out, so a default of 6 meets an empty pool. Missions s1 and s2 wait for each other and s3
    // for itself; s4 is outside the circle but waits for s1, so it is reported too. The id " S1 "
    // collides with s1 once case and spaces are ignored. The prerequisite daily_a exists, but not
    // among the story missions. The last milestone repeats level 5 and has no reward, which makes
    // two problems.
    Write("definitions/mission_board.json",
          R"({"dailyActiveCount":3,"weeklyActiveCount":0,"xpGrowthPerLevel":-5,
        "storyMissions":[
          {"missionId":"s1","category":"Story","objectiveType":"DefeatEnemies","icon":"art/falta.svg",
           "prerequisites":["s2"]},
          {"missionId":"s2","category":"Story","objectiveType":"DefeatBosses","prerequisites":["s1","daily_a"," "]},
          {"missionId":"s3","category":"Story","objectiveType":"ReachPlayerLevel","requiredAmount":1,
           "targetId":"bruxa","prerequisites":["s3"]},
          {"missionId":"s4","category":"Story","objectiveType":"WinRifts","prerequisites":["s1"]}],
        "dailyPool":[
          {"missionId":"daily_a","category":"Daily","objectiveType":"SpinSlots","targetId":"ferreiro",
           "requiredAmount":0},
          {"missionId":" S1 ","category":"Weekly","objectiveType":"None","sortOrder":-1,"prerequisites":["s1"]}],
        "missionLevelMilestones":[
          {"level":1,"rewards":{"rewards":[{"rewardType":"Gold","amount":5}]}},
          {"level":5,"rewards":{"rewards":[{"item":"espada"}]}},
          {"level":5}]})");
    // A single element can give several problems: the tier with level 0 is out of range and also
    // has no reward. The pool entry gives three, since its weight is negative, its maximum of 2 is
    // below its minimum of 5, and the reward it leaves out is treated as an item reward without an
    // item.
    Write("definitions/battle_pass.json", R"({"seasonId":" ","xpPerLevel":0,
        "tiers":[{"level":1,"basicRewards":{"rewards":[{"rewardType":"Gold","amount":100}]}},
                 {"level":1,"advancedRewards":{"rewards":[{"rewardType":"Hero","hero":"bruxa"}]}},
                 {"level":0},
                 {"level":3,"basicRewards":{"rewards":[{"rewardType":"None"}]}}],
        "repeatingAdvancedRewards":{"rewards":[{"rewardType":"SoulEssence","amount":-2}]},
        "generatorBasicPool":[{"weight":-1,"minimumAmount":5,"maximumAmount":2}]})");
    // Each number lies just or well outside its range, such as 11 pulses where 10 is the limit.
    // The pool is not empty but holds no soul essence, so the pity rule has nothing to pay. The
    // item amuleto passes the reward rules and fails only when the reference is bound.
    Write("definitions/slot_machine.json", R"({"ticketGoldPrice":0,"spinDuration":9,"reelTickInterval":0.01,
        "jackpotPulseCount":11,"anticipationStrength":-0.5,
        "entries":[{"reward":{"rewardType":"Gold","amount":100},"weight":-1},
                   {"reward":{"rewardType":"Item","item":"amuleto"},"weight":2,"jackpot":true}]})");
    // Levels 5, 5, 3 and 0 break the order in turn: the first is not 1, the second equals its
    // predecessor and the third is lower. The 0 is reported only as out of range, not also as
    // below the 3. A name of spaces is a problem, while the names left out in the last two tiers
    // are not.
    Write("definitions/player_ranks.json", R"({"tiers":[{"minLevel":5,"displayName":"NOVATO"},
        {"minLevel":5,"displayName":" "},
        {"minLevel":3,"accent":{"r":1.5,"g":0,"b":0,"a":1}},
        {"minLevel":0,"icon":"art/falta.svg"}]})");

    // Shared by the two icons that name art/falta.svg. The closing words are the system's own text
    // for an absent file, so this expectation depends on the platform's wording.
    const std::string missing = "missing asset (the asset file cannot be found: No such file or directory)";
    const ContentLoad load = Load();
    // The comparison covers order and count, so one extra, lost or moved problem fails the test.
    // Files come in path order, not in the order they were written. Within a file the broken rules
    // come first, and missing assets and dangling references follow at its end. Rules are listed
    // in the order they are tested, which can differ from the JSON: xpGrowthPerLevel stands near
    // the top of the board but is reported late. Neighbouring literals join into one message, so a
    // dropped comma would merge two expected problems.
    EXPECT_EQ(
        Problems(load),
        (std::vector<std::string>{
            "content/definitions/battle_pass.json: $.seasonId: is blank",
            "content/definitions/battle_pass.json: $.xpPerLevel: out of range (1 to 2147483647)",
            "content/definitions/battle_pass.json: $.tiers[1].level: another tier has this level",
            "content/definitions/battle_pass.json: $.tiers[2].level: out of range (1 to 2147483647)",
            "content/definitions/battle_pass.json: $.tiers[2]: a tier needs a reward on one track or the "
            "other",
            "content/definitions/battle_pass.json: $.tiers[3].basicRewards.rewards[0].rewardType: a reward "
            "needs a "
            "type",
            "content/definitions/battle_pass.json: $.repeatingAdvancedRewards.rewards[0].amount: out of "
            "range (1 to "
            "2147483647)",
            "content/definitions/battle_pass.json: $.generatorBasicPool[0].reward.item: an item reward needs "
            "an item",
            "content/definitions/battle_pass.json: $.generatorBasicPool[0].weight: out of range (0 to "
            "2147483647)",
            "content/definitions/battle_pass.json: $.generatorBasicPool[0].maximumAmount: below the minimum "
            "amount",
            "content/definitions/battle_pass.json: $.tiers[1].advancedRewards.rewards[0].hero: dangling "
            "reference: "
            "no hero has this id",

            "content/definitions/mission_board.json: $.storyMissions[2].requiredAmount: out of range (2 to "
            "2147483647)",
            "content/definitions/mission_board.json: $.dailyPool[0].requiredAmount: out of range (1 to "
            "2147483647)",
            "content/definitions/mission_board.json: $.dailyPool[0].targetId: this objective's progress "
            "names no "
            "hero, so the mission would never advance",
            "content/definitions/mission_board.json: $.dailyPool[1].category: a mission of this list must be "
            "of "
            "category Daily",
            "content/definitions/mission_board.json: $.dailyPool[1].sortOrder: out of range (0 to "
            "2147483647)",
            "content/definitions/mission_board.json: $.dailyPool[1].objectiveType: a mission needs an "
            "objective",
            "content/definitions/mission_board.json: $.dailyPool[1].prerequisites: only story missions wait "
            "for "
            "others",
            "content/definitions/mission_board.json: $.dailyPool[1].missionId: another mission of the board "
            "has "
            "this id ($.storyMissions[0])",
            "content/definitions/mission_board.json: $.dailyPool: holds 2 missions, fewer than the 3 a "
            "period offers",
            "content/definitions/mission_board.json: $.weeklyActiveCount: out of range (1 to 2147483647)",
            "content/definitions/mission_board.json: $.monthlyPool: holds 0 missions, fewer than the 6 a "
            "period "
            "offers",
            "content/definitions/mission_board.json: $.storyMissions[0].prerequisites: never unlocks: its "
            "chain of prerequisites runs in a circle",
            "content/definitions/mission_board.json: $.storyMissions[1].prerequisites[1]: names no story "
            "mission of "
            "this board",
            "content/definitions/mission_board.json: $.storyMissions[1].prerequisites[2]: is blank",
            "content/definitions/mission_board.json: $.storyMissions[1].prerequisites: never unlocks: its "
            "chain of prerequisites runs in a circle",
            "content/definitions/mission_board.json: $.storyMissions[2].prerequisites: never unlocks: its "
            "chain of prerequisites runs in a circle",
            "content/definitions/mission_board.json: $.storyMissions[3].prerequisites: never unlocks: its "
            "chain "
            "of prerequisites runs in a circle",
            "content/definitions/mission_board.json: $.xpGrowthPerLevel: out of range (0 to 2147483647)",
            "content/definitions/mission_board.json: $.missionLevelMilestones[0].level: out of range (2 to "
            "2147483647)",
            "content/definitions/mission_board.json: $.missionLevelMilestones[2].level: another milestone "
            "has this "
            "level, and only the first pays",
            "content/definitions/mission_board.json: $.missionLevelMilestones[2].rewards: a milestone needs "
            "a "
            "reward",
            "content/definitions/mission_board.json: $.storyMissions[0].icon: " + missing,
            "content/definitions/mission_board.json: $.storyMissions[2].targetId: dangling reference: no "
            "hero has "
            "this id",
            "content/definitions/mission_board.json: $.missionLevelMilestones[1].rewards.rewards[0].item: "
            "dangling "
            "reference: no item has this id",

            "content/definitions/player_ranks.json: $.tiers[0].minLevel: the first tier must start at level "
            "1",
            "content/definitions/player_ranks.json: $.tiers[1].minLevel: not above the previous tier's "
            "minimum level",
            "content/definitions/player_ranks.json: $.tiers[1].displayName: is blank",
            "content/definitions/player_ranks.json: $.tiers[2].minLevel: not above the previous tier's "
            "minimum level",
            "content/definitions/player_ranks.json: $.tiers[2].accent.r: out of range (0 to 1)",
            "content/definitions/player_ranks.json: $.tiers[3].minLevel: out of range (1 to 2147483647)",
            "content/definitions/player_ranks.json: $.tiers[3].icon: " + missing,

            "content/definitions/slot_machine.json: $.ticketGoldPrice: out of range (1 to 2147483647)",
            "content/definitions/slot_machine.json: $.spinDuration: out of range (1 to 5)",
            "content/definitions/slot_machine.json: $.reelTickInterval: out of range (0.025 to 0.2)",
            "content/definitions/slot_machine.json: $.anticipationStrength: out of range (0 to 1)",
            "content/definitions/slot_machine.json: $.jackpotPulseCount: out of range (1 to 10)",
            "content/definitions/slot_machine.json: $.entries[0].weight: a weight cannot be negative",
            "content/definitions/slot_machine.json: $.entries: the pool needs a soul-essence prize for the "
            "pity rule "
            "to pay",
            "content/definitions/slot_machine.json: $.entries[1].reward.item: dangling reference: no item "
            "has this id",
        }));
    // Reported problems also have to make the load as a whole count as failed, not merely fill the
    // list.
    EXPECT_FALSE(load.Ok());
}

// An empty list must give one message and no follow-up complaints, such as a missing pity prize or
// a first tier that does not start at level 1. No mission board or battle pass is written here,
// and their absence adds no problem.
TEST_F(ProgressionKindsTest, AnEmptySlotPoolAndAnEmptyRankListAreEachOneProblem) {
    // The entries are left out altogether here, while the ranks below give an explicit empty list;
    // both count as empty.
    Write("definitions/slot_machine.json", "{}");
    Write("definitions/player_ranks.json", R"({"tiers":[]})");
    EXPECT_EQ(
        Problems(Load()),
        (std::vector<std::string>{
            "content/definitions/player_ranks.json: $.tiers: a rank definition needs tiers; without the file "
            "the built-in ranks apply",
            "content/definitions/slot_machine.json: $.entries: the pool has no prize",
        }));
}

}  // namespace
}  // namespace Velmo::App
