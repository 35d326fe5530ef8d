/*
 * Checks missions and the board that groups them into pools. The mission tests cover the sentence
 * shown for an objective, the clean-up the getters apply to stored fields, and the matching of
 * targets. The board tests cover active counts, lookup by id across the pools, the experience
 * curve of mission levels and the milestone rewards. Lookups hand out pointers or references into
 * the board, so the tests compare addresses to prove which stored entry was found. The last test
 * loads a board from JSON and refuses an unknown objective name.
 */
#include "game/definitions/mission_definition.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/definitions/mission_board_definition.h"

namespace Velmo::RPG {
namespace {

using Objective = MissionObjectiveType;

// Builds a mission with just the fields a test cares about; the rest keep their defaults. Since
// the objective defaults to a real one, a mission made with an id alone counts as configured.
MissionDefinition Mission(std::string id, MissionCategory category,
                          Objective objective = Objective::DefeatEnemies) {
    MissionDefinition mission;
    mission.missionId = std::move(id);
    mission.category = category;
    mission.objectiveType = objective;
    return mission;
}

// One row of the sentence table: the objective, the stored amount and the exact text expected.
struct SentenceCase {
    Objective objective;
    std::int32_t amount;
    const char* text;
};

TEST(MissionObjective, EveryObjectiveHasItsSentence) {
    // Bosses and barrier layers change wording between one and many. The other sentences keep a
    // fixed form even for an amount of 1, as in "Consiga 1 Jackpots". Values outside the
    // enumeration share the general progress text with None.
    const SentenceCase cases[] = {
        {Objective::None, 7, "Progresso 7"},
        {Objective::DefeatEnemies, 10, "Derrote 10 inimigos"},
        {Objective::CompleteRifts, 3, "Complete 3 Fendas"},
        {Objective::WinRifts, 2, "Vença 2 Fendas"},
        {Objective::ReachPowerLevel, 50, "Alcance o Power Level 50"},
        {Objective::UsePotions, 5, "Use 5 poções"},
        {Objective::SuccessfulDodges, 4, "Realize 4 esquivas"},
        {Objective::SuccessfulCounterAttacks, 4, "Realize 4 contra-ataques"},
        {Objective::NaturalTwenties, 2, "Obtenha 2 resultados naturais 20"},
        {Objective::NaturalOnes, 2, "Obtenha 2 resultados naturais 1"},
        {Objective::DealDamage, 5000, "Cause 5000 de dano"},
        {Objective::TakeDamage, 800, "Receba 800 de dano"},
        {Objective::FindItems, 6, "Encontre 6 itens"},
        {Objective::EarnGold, 1000, "Ganhe 1000 de ouro"},
        {Objective::SpendGold, 1000, "Gaste 1000 de ouro"},
        {Objective::EarnPlayerExperience, 900, "Ganhe 900 XP de nível"},
        {Objective::GainPlayerLevels, 3, "Suba 3 níveis"},
        {Objective::ReachPlayerLevel, 25, "Alcance o nível 25"},
        {Objective::EarnBattlePassExperience, 400, "Ganhe 400 XP do Passe"},
        {Objective::BuySlotTickets, 5, "Compre 5 Tickets de Slots"},
        {Objective::SpinSlots, 10, "Faça 10 giros nos Slots"},
        {Objective::HitSlotJackpot, 1, "Consiga 1 Jackpots"},
        {Objective::EarnSoulEssence, 20, "Obtenha 20 Essências de Alma"},
        {Objective::EarnSkillFragments, 15, "Obtenha 15 Fragmentos de Habilidade"},
        {Objective::PerformGacha, 2, "Realize 2 invocações"},
        {Objective::UnlockCharacter, 1, "Obtenha 1 personagens"},
        {Objective::BuyD4, 8, "Compre 8 D4"},
        {Objective::ConvertD4ToD20, 2, "Converta 2 conjuntos de D4 em D20"},
        {Objective::SacrificeD20, 1, "Sacrifique 1 conjuntos de D20"},
        {Objective::UpgradeDodge, 3, "Aprimore Esquiva 3 vezes"},
        {Objective::UpgradeCounterAttack, 3, "Aprimore Contra-ataque 3 vezes"},
        {Objective::CollectBattlePassReward, 4, "Resgate 4 recompensas do Passe"},
        {Objective::DefeatBosses, 1, "Derrote 1 Boss"},
        {Objective::DefeatBosses, 3, "Derrote 3 Bosses"},
        {Objective::BreakRiftBarrierLayers, 1, "Quebre 1 camada de Barreira da Fenda"},
        {Objective::BreakRiftBarrierLayers, 12, "Quebre 12 camadas de Barreira da Fenda"},
        // The amount reads as at least 1, which also picks the singular.
        {Objective::DefeatBosses, 0, "Derrote 1 Boss"},
        {Objective::DefeatEnemies, -5, "Derrote 1 inimigos"},
        {static_cast<Objective>(34), 9, "Progresso 9"},
        {static_cast<Objective>(-1), 9, "Progresso 9"},
    };
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(ObjectiveDisplayText(c.objective, c.amount), c.text) << static_cast<int>(c.objective);
    }
}

TEST(MissionObjective, OnlyTheReachObjectivesKeepTheHighestValue) {
    // Values 0 to 33 are the whole objective range. The two reach objectives track a level the
    // player has got to, so the best value counts and not a sum.
    for (std::int32_t value = 0; value <= 33; ++value) {
        const auto objective = static_cast<Objective>(value);
        const bool highest =
            objective == Objective::ReachPowerLevel || objective == Objective::ReachPlayerLevel;
        EXPECT_EQ(UsesHighestValue(objective), highest) << value;
        // A value without a name could not be written to or read from JSON, so a new objective
        // needs its name registered as well.
        ASSERT_TRUE(Engine::NameOf(objective).has_value()) << value;
    }
}

TEST(MissionDefinition, GettersReadTheFieldsAsTheRulesNeedThem) {
    MissionDefinition mission;
    // These are the values of a fresh mission, which a content file keeps wherever it leaves a
    // field out.
    EXPECT_EQ(mission.MissionId(), "mission_new");
    EXPECT_EQ(mission.DisplayName(), "Nova Missão");
    EXPECT_EQ(mission.Category(), MissionCategory::Daily);
    EXPECT_TRUE(mission.HiddenUntilUnlocked());

    mission.missionId = "  Kill_Wolves \t";
    mission.displayName = "   ";
    mission.targetId = DefinitionRef<UI::CharacterClassData>(" Guerreiro ");
    mission.sortOrder = -4;
    mission.requiredAmount = 0;
    // Prerequisite ids are trimmed and lowercased like the mission's own id, and blank ones are
    // dropped, so three stored entries read as two.
    mission.prerequisites = {" Story_One ", "  ", "story_two"};
    EXPECT_EQ(mission.MissionId(), "kill_wolves");
    // A blank name reads as a general title, not as the name a new mission starts with.
    EXPECT_EQ(mission.DisplayName(), "MISSÃO");
    EXPECT_EQ(mission.TargetId(), "guerreiro");
    EXPECT_EQ(mission.SortOrder(), 0);
    EXPECT_EQ(mission.RequiredAmount(), 1);
    EXPECT_EQ(mission.Prerequisites(), (std::vector<std::string>{"story_one", "story_two"}));
    EXPECT_EQ(mission.GetObjectiveDisplayText(), "Derrote 1 inimigos");

    mission.missionId = "";
    // An empty id gets no substitute, unlike the display name, because an empty id is what marks a
    // mission as not configured.
    EXPECT_EQ(mission.MissionId(), "");
}

TEST(MissionDefinition, NeedsAnIdAndAnObjectiveToBeConfigured) {
    MissionDefinition mission = Mission("m1", MissionCategory::Daily);
    EXPECT_TRUE(mission.IsConfigured());
    mission.objectiveType = Objective::None;
    EXPECT_FALSE(mission.IsConfigured());
    // An objective of None still yields a text, with the default amount of 1.
    EXPECT_EQ(mission.GetObjectiveDisplayText(), "Progresso 1");
    mission.objectiveType = Objective::WinRifts;
    // Blanks and tabs alone count as no id, even with a valid objective.
    mission.missionId = " \t ";
    EXPECT_FALSE(mission.IsConfigured());
}

TEST(MissionDefinition, TargetFilterMatchesTrimmedIdsInAnyCase) {
    // Without a target the mission accepts anything, including an empty id.
    MissionDefinition open = Mission("m1", MissionCategory::Daily);
    EXPECT_TRUE(open.MatchesTarget(""));
    EXPECT_TRUE(open.MatchesTarget("anyone"));

    MissionDefinition filtered = open;
    filtered.targetId = DefinitionRef<UI::CharacterClassData>("Guerreiro");
    EXPECT_TRUE(filtered.MatchesTarget("  GUERREIRO "));
    EXPECT_TRUE(filtered.MatchesTarget("guerreiro"));
    // Once a target is set, an event that carries no id does not count towards the mission.
    EXPECT_FALSE(filtered.MatchesTarget(""));
    EXPECT_FALSE(filtered.MatchesTarget("   "));
    EXPECT_FALSE(filtered.MatchesTarget("maga"));
}

TEST(MissionBoard, ActiveCountsAndPoolsByCategory) {
    MissionBoardDefinition board;
    // Story missions have no active count of their own and report 0, while the other categories
    // start from their defaults.
    EXPECT_EQ(board.GetActiveCount(MissionCategory::Story), 0);
    EXPECT_EQ(board.GetActiveCount(MissionCategory::Daily), 4);
    EXPECT_EQ(board.GetActiveCount(MissionCategory::Weekly), 5);
    EXPECT_EQ(board.GetActiveCount(MissionCategory::MonthlyPass), 6);
    // Stored counts below 1 read as 1, so a rotating category offers at least one mission. A
    // category outside the enumeration reports 0.
    board.dailyActiveCount = 0;
    board.weeklyActiveCount = -3;
    EXPECT_EQ(board.GetActiveCount(MissionCategory::Daily), 1);
    EXPECT_EQ(board.GetActiveCount(MissionCategory::Weekly), 1);
    EXPECT_EQ(board.GetActiveCount(static_cast<MissionCategory>(9)), 0);

    board.weeklyPool = {Mission("w1", MissionCategory::Weekly)};
    // The address shows that the pool is returned by reference, not copied, so the result is valid
    // only as long as the board.
    EXPECT_EQ(&board.GetPool(MissionCategory::Weekly), &board.weeklyPool);
    EXPECT_EQ(&board.GetPool(MissionCategory::Story), &board.storyMissions);
    // An unknown category yields an empty pool and not an error, so callers can loop over it
    // without a special case.
    EXPECT_TRUE(board.GetPool(static_cast<MissionCategory>(9)).empty());
    EXPECT_EQ(board.DisplayName(), "QUADRO DE MISSÕES");
    // Here the default name and the fallback for a blank name are the same text, so only this
    // second check exercises the fallback.
    board.displayName = "  ";
    EXPECT_EQ(board.DisplayName(), "QUADRO DE MISSÕES");
}

TEST(MissionBoard, FindsMissionsByIdInCategoryOrderFirstWins) {
    MissionBoardDefinition board;
    // The same id is placed in three pools with different letter case. Story is searched before
    // daily and daily before monthly, whatever order the fields are filled in here.
    board.monthlyPool = {Mission("shared", MissionCategory::MonthlyPass)};
    board.dailyPool = {Mission("", MissionCategory::Daily), Mission("Shared", MissionCategory::Daily),
                       Mission("daily_only", MissionCategory::Daily, Objective::None)};
    board.storyMissions = {Mission("SHARED", MissionCategory::Story)};

    EXPECT_EQ(board.GetMissionById("  sHaReD "), &board.storyMissions[0]);
    // Clearing the story pool ends the life of the mission found above; the next search falls
    // through to the daily one.
    board.storyMissions.clear();
    EXPECT_EQ(board.GetMissionById("shared"), &board.dailyPool[1]);
    // Configuration does not matter to the search.
    EXPECT_EQ(board.GetMissionById("DAILY_ONLY"), &board.dailyPool[2]);
    EXPECT_EQ(board.GetMissionById("   "), nullptr);
    // The first daily mission has an empty id, yet an empty search must not find it.
    EXPECT_EQ(board.GetMissionById(""), nullptr);
    EXPECT_EQ(board.GetMissionById("missing"), nullptr);

    MissionDefinition waiting = Mission("chapter_two", MissionCategory::Story);
    // The result follows the order of this list, not that of the pools, and an id that matches no
    // mission is skipped without leaving a null in the result.
    waiting.prerequisites = {"Daily_Only", "missing", "shared"};
    EXPECT_EQ(board.GetPrerequisites(waiting),
              (std::vector<const MissionDefinition*>{&board.dailyPool[2], &board.dailyPool[1]}));
}

TEST(MissionBoard, MissionLevelCurve) {
    MissionBoardDefinition board;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The requirement is base + growth x (level - 1): level 10 gives 1000 + 125 x 9 = 2125. Base
    // is raised to at least 1, growth to at least 0 and level to at least 1, so base -20 at level
    // 3 gives 1 + 125 x 2 = 251. Results too large for 32 bits stop at the maximum, which the last
    // rows reach.
    const struct {
        std::int32_t base, growth, level, required;
    } cases[] = {
        {1000, 125, 1, 1000},    {1000, 125, 2, 1125},     {1000, 125, 10, 2125}, {1000, 125, 0, 1000},
        {1000, 125, -50, 1000},  {0, 125, 1, 1},           {-20, 125, 3, 251},    {1000, -10, 40, 1000},
        {1000, 125, kMax, kMax}, {kMax, kMax, kMax, kMax},
    };
    for (const auto& c : cases) {
        board.baseXpPerMissionLevel = c.base;
        board.xpGrowthPerLevel = c.growth;
        EXPECT_EQ(board.GetMissionLevelXpRequired(c.level), c.required)
            << c.base << " " << c.growth << " " << c.level;
    }
}

TEST(MissionBoard, MilestonesPayFromLevelTwoFirstMatchWins) {
    MissionBoardDefinition board;
    EXPECT_EQ(board.GetMissionLevelMilestoneRewards(2), nullptr);
    MissionLevelMilestone low;
    low.level = 0;  // reads as 2
    MissionLevelMilestone alsoTwo;
    alsoTwo.level = 2;
    MissionLevelMilestone five;  // a new milestone is for level 5
    // The level 5 milestone is stored first on purpose, so a lookup that relied on position or on
    // sorted levels would fail.
    board.missionLevelMilestones = {five, low, alsoTwo};

    // Two milestones read as level 2 and the earlier one wins. The pointer leads into the board's
    // vector, so changing that vector can invalidate it.
    EXPECT_EQ(board.GetMissionLevelMilestoneRewards(2), &board.missionLevelMilestones[1].rewards);
    EXPECT_EQ(board.GetMissionLevelMilestoneRewards(5), &board.missionLevelMilestones[0].rewards);
    EXPECT_EQ(board.GetMissionLevelMilestoneRewards(1), nullptr);
    // The milestone stored with level 0 cannot be reached by asking for 0, because its level reads
    // as 2.
    EXPECT_EQ(board.GetMissionLevelMilestoneRewards(0), nullptr);
    EXPECT_EQ(board.GetMissionLevelMilestoneRewards(3), nullptr);
}

TEST(MissionBoard, ReadsFromAContentFile) {
    const char* text = R"({
        "displayName": "Quadro",
        "dailyActiveCount": 2,
        "dailyPool": [{"missionId": "d1", "category": "Daily", "objectiveType": "SpinSlots",
                       "requiredAmount": 5, "rewards": {"rewards": [{"rewardType": "Gold", "amount": 50}]}}],
        "storyMissions": [{"missionId": "s2", "category": "Story", "objectiveType": "DefeatBosses",
                           "prerequisites": ["s1"], "hiddenUntilUnlocked": false}],
        "missionLevelMilestones": [{"level": 3}]
    })";
    // Rejecting unknown keys makes a misspelled field name fail the read.
    Engine::Result<MissionBoardDefinition> board =
        Engine::FromJson<MissionBoardDefinition>(text, Engine::ReadOptions{.rejectUnknownKeys = true});
    ASSERT_TRUE(board.Ok()) << board.Error();
    EXPECT_EQ(board->GetActiveCount(MissionCategory::Daily), 2);
    // The weekly count is not in the text and keeps its default of 5.
    EXPECT_EQ(board->GetActiveCount(MissionCategory::Weekly), 5);
    ASSERT_EQ(board->DailyPool().size(), 1u);
    const MissionDefinition& daily = board->DailyPool()[0];
    EXPECT_EQ(daily.ObjectiveType(), Objective::SpinSlots);
    EXPECT_EQ(daily.GetObjectiveDisplayText(), "Faça 5 giros nos Slots");
    // The field itself is compared here: the missing name leaves the default of a new mission in
    // place.
    EXPECT_EQ(daily.displayName, "Nova Missão");
    EXPECT_TRUE(daily.Rewards().IsConfigured());
    // The board has no mission "s1", yet the read succeeds: loading does not check that
    // prerequisites exist.
    EXPECT_EQ(board->StoryMissions()[0].Prerequisites(), std::vector<std::string>{"s1"});
    EXPECT_FALSE(board->StoryMissions()[0].HiddenUntilUnlocked());
    // A milestone that lists no rewards is still found, so a non-null result does not mean there
    // is something to pay out.
    EXPECT_NE(board->GetMissionLevelMilestoneRewards(3), nullptr);

    // An unknown objective name fails the whole board. Unknown keys are not rejected in this call,
    // so the failure comes from the name alone.
    EXPECT_FALSE(
        Engine::FromJson<MissionBoardDefinition>(R"({"dailyPool": [{"objectiveType": "Dance"}]})").Ok());
}

}  // namespace
}  // namespace Velmo::RPG
