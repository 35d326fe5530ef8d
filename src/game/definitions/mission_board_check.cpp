// The content checks of the mission board and the missions written inside it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "game/definitions/mission_board_definition.h"

namespace Velmo::RPG {

namespace {

using Place = DefinitionIssues::Place;

// The largest value the int32 fields checked here can hold, so a range that ends at it really
// tests only the lower bound.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// One mission list of the board together with what its checks need: the field names used in issue
// paths, the category its missions must have and how many are active at once. It refers to the
// board's own vector, so it must not outlive the board.
struct MissionList {
    const char* field;
    MissionCategory category;
    const std::vector<MissionDefinition>& missions;
    std::int32_t activeCount;  // 0 for the story list, which does not rotate
    const char* activeCountField;
};

// Checks one mission on its own and against the list it stands in. Rules that compare missions
// with each other, such as unique ids and prerequisite chains, are left to CheckMissionBoard and
// CheckPrerequisites.
void CheckMission(const MissionDefinition& mission, const MissionList& list, DefinitionIssues& issues,
                  const Place& where) {
    issues.NotBlank(where.At("missionId"), mission.missionId);
    issues.NotBlank(where.At("displayName"), mission.displayName);
    if (mission.category != list.category) {
        issues.Add(where.At("category"), fmt::format("a mission of this list must be of category {}",
                                                     Engine::NameOf(list.category).value_or("")));
    }
    issues.InRange(where.At("sortOrder"), mission.sortOrder, 0, kInt32Max);
    if (mission.objectiveType == MissionObjectiveType::None) {
        issues.Add(where.At("objectiveType"), "a mission needs an objective");
    }
    // Everyone starts at player and power level 1, so reaching level 1 would be no goal at all.
    const std::int64_t least = UsesHighestValue(mission.objectiveType) ? 2 : 1;
    issues.InRange(where.At("requiredAmount"), mission.requiredAmount, least, kInt32Max);
    // A mission with no objective has already been reported above, so it is left out here and does
    // not get a second issue for the same cause.
    if (!mission.targetId.Id().empty() && mission.objectiveType != MissionObjectiveType::None &&
        !ReportsHeroTarget(mission.objectiveType)) {
        issues.Add(where.At("targetId"),
                   "this objective's progress names no hero, so the mission would never advance");
    }
    if (list.category != MissionCategory::Story && !mission.prerequisites.empty()) {
        issues.Add(where.At("prerequisites"), "only story missions wait for others");
    }
    CheckRewardBundle(mission.rewards, issues, where.At("rewards"));
}

// Story missions that can never unlock because their prerequisites, followed back, run in a circle: the
// missions on it and every one waiting on them. Prerequisites that name no story mission are reported on
// their own and left out here.
std::set<std::string> MissionsBehindACircle(const std::vector<MissionDefinition>& story) {
    // try_emplace keeps the first mission of a repeated id, in line with the board's lookup, where
    // the first hides the later ones.
    std::map<std::string, std::vector<std::string>> waitsFor;
    for (const MissionDefinition& mission : story) {
        if (mission.MissionId().empty()) continue;
        waitsFor.try_emplace(mission.MissionId(), mission.Prerequisites());
    }
    std::set<std::string> unlockable;
    // Repeats passes until one adds nothing; since every other pass adds at least one id, the loop
    // ends. Say A is free, B waits for A, C and D wait for each other, and E waits for C. The
    // first pass unlocks A and then B, the second adds nothing, and C, D and E are left over as
    // stuck.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [id, prerequisites] : waitsFor) {
            if (unlockable.count(id) != 0) continue;
            bool ready = true;
            for (const std::string& prerequisite : prerequisites) {
                // A prerequisite that is not a story mission counts as met here, so a mistyped id
                // is not also reported as a circle. A mission that names itself is never ready.
                if (waitsFor.count(prerequisite) != 0 && unlockable.count(prerequisite) == 0) ready = false;
            }
            // The insert stands first because || skips its right side when the left is true; the
            // other way round, a pass would add just one id.
            if (ready) grew = unlockable.insert(id).second || grew;
        }
    }
    std::set<std::string> stuck;
    for (const auto& [id, prerequisites] : waitsFor) {
        if (unlockable.count(id) == 0) stuck.insert(id);
    }
    return stuck;
}

// Reports two separate faults: a single bad prerequisite at its own index, and a circle at the
// mission's whole prerequisites list.
void CheckPrerequisites(const std::vector<MissionDefinition>& story, DefinitionIssues& issues,
                        const Place& storyPlace) {
    std::set<std::string> storyIds;
    // Missions without an id put an empty string in this set, but it matches nothing, as blank
    // prerequisites are turned away before the lookup.
    for (const MissionDefinition& mission : story) storyIds.insert(mission.MissionId());
    const std::set<std::string> stuck = MissionsBehindACircle(story);
    for (std::size_t i = 0; i < story.size(); ++i) {
        const MissionDefinition& mission = story[i];
        const Place where = storyPlace.Index(i).At("prerequisites");
        for (std::size_t j = 0; j < mission.prerequisites.size(); ++j) {
            const std::string id = NormalizeId(mission.prerequisites[j]);
            if (!issues.NotBlank(where.Index(j), id)) continue;
            // A prerequisite found anywhere but in the story list is never satisfied.
            if (storyIds.count(id) == 0) issues.Add(where.Index(j), "names no story mission of this board");
        }
        if (stuck.count(mission.MissionId()) != 0) {
            issues.Add(where, "never unlocks: its chain of prerequisites runs in a circle");
        }
    }
}

// Only levels that pass the range test enter the set, so two milestones at level 1 are each
// reported as out of range and not as duplicates. With two at level 5, the second one is reported.
void CheckMilestones(const std::vector<MissionLevelMilestone>& milestones, DefinitionIssues& issues,
                     const Place& place) {
    std::set<std::int32_t> levels;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const MissionLevelMilestone& milestone = milestones[i];
        const Place where = place.Index(i);
        // Level 1 is where every player starts, so nothing is ever paid there.
        if (issues.InRange(where.At("level"), milestone.level, 2, kInt32Max) &&
            !levels.insert(milestone.level).second) {
            issues.Add(where.At("level"), "another milestone has this level, and only the first pays");
        }
        if (milestone.rewards.rewards.empty()) issues.Add(where.At("rewards"), "a milestone needs a reward");
        CheckRewardBundle(milestone.rewards, issues, where.At("rewards"));
    }
}

}  // namespace

// Walks the four mission lists with shared rules, gathering ids across all of them, then checks
// the story chains, the experience numbers and the milestones. It never stops at a fault, so one
// run collects the issues of the whole board.
void CheckMissionBoard(const MissionBoardDefinition& board, DefinitionIssues& issues) {
    const Place root = DefinitionIssues::Root();
    const MissionList lists[] = {
        {"storyMissions", MissionCategory::Story, board.storyMissions, 0, ""},
        {"dailyPool", MissionCategory::Daily, board.dailyPool, board.dailyActiveCount, "dailyActiveCount"},
        {"weeklyPool", MissionCategory::Weekly, board.weeklyPool, board.weeklyActiveCount,
         "weeklyActiveCount"},
        {"monthlyPool", MissionCategory::MonthlyPass, board.monthlyPool, board.monthlyActiveCount,
         "monthlyActiveCount"},
    };
    // Ids are looked up across the whole board, so the first mission of an id hides every later one.
    std::map<std::string, std::string> firstPlace;
    for (const MissionList& list : lists) {
        const Place place = root.At(list.field);
        for (std::size_t i = 0; i < list.missions.size(); ++i) {
            const MissionDefinition& mission = list.missions[i];
            CheckMission(mission, list, issues, place.Index(i));
            const std::string id = mission.MissionId();
            if (id.empty()) continue;
            // When the id is already taken, first points at the earlier entry, so each repeat
            // names the place that wins. The order of the lists decides this: an id in both
            // storyMissions and dailyPool is reported in dailyPool.
            const auto [first, added] = firstPlace.try_emplace(id, place.Index(i).Path());
            if (!added) {
                issues.Add(place.Index(i).At("missionId"),
                           "another mission of the board has this id (" + first->second + ")");
            }
        }
        // The story list carries a count of 0 and an empty field name, which must not reach the
        // range check below.
        if (list.category == MissionCategory::Story) continue;
        // The range test comes first so that the cast sees only positive counts; -1 would turn
        // into a huge size. A count of 3 with 2 missions in the pool is reported.
        if (issues.InRange(root.At(list.activeCountField), list.activeCount, 1, kInt32Max) &&
            list.missions.size() < static_cast<std::size_t>(list.activeCount)) {
            issues.Add(place, fmt::format("holds {} missions, fewer than the {} a period offers",
                                          list.missions.size(), list.activeCount));
        }
    }
    CheckPrerequisites(board.storyMissions, issues, root.At("storyMissions"));
    // A base of 0 is reported, whereas a growth of 0 is accepted.
    issues.InRange(root.At("baseXpPerMissionLevel"), board.baseXpPerMissionLevel, 1, kInt32Max);
    issues.InRange(root.At("xpGrowthPerLevel"), board.xpGrowthPerLevel, 0, kInt32Max);
    CheckMilestones(board.missionLevelMilestones, issues, root.At("missionLevelMilestones"));
}

}  // namespace Velmo::RPG
