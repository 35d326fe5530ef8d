#pragma once

// The mission board: the story missions, the three rotating pools with how many missions each period
// offers, the mission-level experience curve and the rewards paid at chosen mission levels. Missions are
// written inside the board, each in the list of its own category; a mission found in another category's
// list is never drawn from it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/mission_category.h"
#include "game/definitions/mission_definition.h"
#include "game/definitions/reward_bundle.h"

namespace Velmo::RPG {

// Rewards paid when the mission level reaches a level (read as at least 2: level 1 is where everyone starts).
struct MissionLevelMilestone {
    std::int32_t level = 5;
    RewardBundle rewards;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("level", &MissionLevelMilestone::level),
                                    Engine::Field("rewards", &MissionLevelMilestone::rewards));
    }

    std::int32_t Level() const { return level < 2 ? 2 : level; }
    const RewardBundle& Rewards() const { return rewards; }
};

struct MissionBoardDefinition {
    std::string displayName = "QUADRO DE MISSÕES";
    std::string description = "Contratos, jornadas e objetivos recorrentes de Quelmar.";
    std::vector<MissionDefinition> storyMissions;
    std::int32_t dailyActiveCount = 4;
    std::vector<MissionDefinition> dailyPool;
    std::int32_t weeklyActiveCount = 5;
    std::vector<MissionDefinition> weeklyPool;
    std::int32_t monthlyActiveCount = 6;
    std::vector<MissionDefinition> monthlyPool;
    std::int32_t baseXpPerMissionLevel = 1000;
    std::int32_t xpGrowthPerLevel = 125;
    std::vector<MissionLevelMilestone> missionLevelMilestones;
    // When a board renews, completed missions not yet claimed are claimed automatically.
    bool autoClaimCompletedOnRotation = true;

    static constexpr auto Fields() {
        using B = MissionBoardDefinition;
        return Engine::RecordFields(
            Engine::Field("displayName", &B::displayName), Engine::Field("description", &B::description),
            Engine::Field("storyMissions", &B::storyMissions),
            Engine::Field("dailyActiveCount", &B::dailyActiveCount),
            Engine::Field("dailyPool", &B::dailyPool),
            Engine::Field("weeklyActiveCount", &B::weeklyActiveCount),
            Engine::Field("weeklyPool", &B::weeklyPool),
            Engine::Field("monthlyActiveCount", &B::monthlyActiveCount),
            Engine::Field("monthlyPool", &B::monthlyPool),
            Engine::Field("baseXpPerMissionLevel", &B::baseXpPerMissionLevel),
            Engine::Field("xpGrowthPerLevel", &B::xpGrowthPerLevel),
            Engine::Field("missionLevelMilestones", &B::missionLevelMilestones),
            Engine::Field("autoClaimCompletedOnRotation", &B::autoClaimCompletedOnRotation));
    }

    // Trimmed; "QUADRO DE MISSÕES" when blank.
    std::string DisplayName() const;
    const std::string& Description() const { return description; }
    const std::vector<MissionDefinition>& StoryMissions() const { return storyMissions; }
    const std::vector<MissionDefinition>& DailyPool() const { return dailyPool; }
    const std::vector<MissionDefinition>& WeeklyPool() const { return weeklyPool; }
    const std::vector<MissionDefinition>& MonthlyPool() const { return monthlyPool; }
    const std::vector<MissionLevelMilestone>& MissionLevelMilestones() const {
        return missionLevelMilestones;
    }
    bool AutoClaimCompletedOnRotation() const { return autoClaimCompletedOnRotation; }

    // Missions a period offers: the configured count (at least 1) for a rotating category, 0 for Story.
    std::int32_t GetActiveCount(MissionCategory category) const;
    // The list of a category; empty for a value outside the four.
    const std::vector<MissionDefinition>& GetPool(MissionCategory category) const;
    // The first mission of that id (ignoring case and surrounding blanks) in the order Story, Daily,
    // Weekly, MonthlyPass; nullptr for a blank or unknown id. Neither configuration nor category is looked
    // at.
    const MissionDefinition* GetMissionById(std::string_view missionId) const;
    // The missions a story mission waits for, as found by GetMissionById; unknown ids are left out.
    std::vector<const MissionDefinition*> GetPrerequisites(const MissionDefinition& mission) const;
    // Mission experience to go from currentLevel to the next: base + (level - 1) x growth, at least 1 and
    // at most 2147483647.
    std::int32_t GetMissionLevelXpRequired(std::int32_t currentLevel) const;
    // The rewards of the first milestone of that level; nullptr at level 1 and below or without a match.
    const RewardBundle* GetMissionLevelMilestoneRewards(std::int32_t reachedLevel) const;
};

// The checks a designer's board must pass: mission ids unique across the board, each mission in the list
// of its own category with an objective, a sensible amount and a hero filter only where its objective names
// a hero; story prerequisites that name story missions of the board and never wait on themselves; pools at
// least as large as the missions a period offers; the curve's ranges; and milestones of distinct levels from
// 2 on that pay something.
void CheckMissionBoard(const MissionBoardDefinition& board, DefinitionIssues& issues);

}  // namespace Velmo::RPG
