/*
 * Reads the board's configured fields as the values the mission rules work with. Counts and curve
 * numbers are clamped on each read, so the stored fields keep whatever was configured. GetPool is
 * the one mapping from a category to its list; GetMissionById searches through it, and
 * GetPrerequisites resolves each id through GetMissionById. The pointers and references handed out
 * lead into the board's own vectors, so they last only while the board lives and those lists are
 * not changed.
 */
#include "game/definitions/mission_board_definition.h"

#include <algorithm>
#include <limits>

#include "engine/core/text.h"
#include "game/definitions/definition_text.h"

namespace Velmo::RPG {

std::string MissionBoardDefinition::DisplayName() const {
    return TrimmedOr(displayName, "QUADRO DE MISSÕES");
}

std::int32_t MissionBoardDefinition::GetActiveCount(MissionCategory category) const {
    switch (category) {
        case MissionCategory::Daily:
            return std::max<std::int32_t>(1, dailyActiveCount);
        case MissionCategory::Weekly:
            return std::max<std::int32_t>(1, weeklyActiveCount);
        case MissionCategory::MonthlyPass:
            return std::max<std::int32_t>(1, monthlyActiveCount);
        case MissionCategory::Story:
            break;
    }
    // Story and values outside the enum end here, and this 0 makes DrawPeriodMissions return an
    // empty list for them.
    return 0;
}

const std::vector<MissionDefinition>& MissionBoardDefinition::GetPool(MissionCategory category) const {
    // Static, so the reference returned for an unlisted value stays valid after the call.
    static const std::vector<MissionDefinition> kNone;
    switch (category) {
        case MissionCategory::Story:
            return storyMissions;
        case MissionCategory::Daily:
            return dailyPool;
        case MissionCategory::Weekly:
            return weeklyPool;
        case MissionCategory::MonthlyPass:
            return monthlyPool;
    }
    return kNone;
}

const MissionDefinition* MissionBoardDefinition::GetMissionById(std::string_view missionId) const {
    const std::string id = NormalizedId(missionId);
    if (id.empty()) return nullptr;
    for (const MissionCategory category : kMissionCategories) {
        for (const MissionDefinition& mission : GetPool(category)) {
            const std::string candidate = mission.MissionId();
            if (!candidate.empty() && Engine::EqualsIgnoreCase(candidate, id)) return &mission;
        }
    }
    return nullptr;
}

std::vector<const MissionDefinition*> MissionBoardDefinition::GetPrerequisites(
    const MissionDefinition& mission) const {
    std::vector<const MissionDefinition*> found;
    for (const std::string& id : mission.Prerequisites()) {
        // The order of the mission's own list is kept, and an id listed twice gives the same
        // pointer twice.
        if (const MissionDefinition* prerequisite = GetMissionById(id)) found.push_back(prerequisite);
    }
    return found;
}

std::int32_t MissionBoardDefinition::GetMissionLevelXpRequired(std::int32_t currentLevel) const {
    const std::int64_t base = std::max<std::int64_t>(1, baseXpPerMissionLevel);
    // Widened before the subtraction, so even the lowest 32-bit level cannot overflow; level 1 and
    // anything below it cost just the base. With base 1000 and growth 125, level 5 needs 1000 + 4
    // x 125 = 1500.
    const std::int64_t steps = std::max<std::int64_t>(0, std::int64_t{currentLevel} - 1);
    const std::int64_t growth = std::max<std::int64_t>(0, xpGrowthPerLevel);
    // Both factors stay below 2^32, so the product fits in 64 bits.
    const std::int64_t required = base + steps * growth;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(required, 1, std::numeric_limits<std::int32_t>::max()));
}

const RewardBundle* MissionBoardDefinition::GetMissionLevelMilestoneRewards(std::int32_t reachedLevel) const {
    if (reachedLevel <= 1) return nullptr;
    for (const MissionLevelMilestone& milestone : missionLevelMilestones) {
        // Compares the clamped Level(), so a milestone stored with level 0 or 1 pays at level 2.
        if (milestone.Level() == reachedLevel) return &milestone.Rewards();
    }
    return nullptr;
}

}  // namespace Velmo::RPG
