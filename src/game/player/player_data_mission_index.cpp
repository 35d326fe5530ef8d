/*
 * Builds the index of an installed mission board and tests whether a mission's prerequisites are
 * completed. The constructor reads the pools into entries first, then derives the lookup maps, the
 * table of counted objectives and the story lists from them and the board's story missions. Those
 * hold pointers into entries or into the board, so the board must outlive the index, and a copied
 * index would still point into the original's entries.
 */
#include "game/player/player_data_mission_index.h"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/text.h"
#include "game/definitions/mission_rotation.h"

namespace Velmo::Player {

using RPG::MissionCategory;
using RPG::MissionDefinition;
using Save::MissionProgressSaveData;

namespace MissionRules {

// An empty list is met at once; a prerequisite without an entry counts as not completed.
bool PrerequisitesMet(const std::vector<MissionProgressSaveData>& story,
                      const std::vector<std::string>& prerequisiteIds) {
    for (const std::string& id : prerequisiteIds) {
        const MissionProgressSaveData* entry = FindEntry(story, id);
        if (entry == nullptr || !entry->completed) return false;
    }
    return true;
}

}  // namespace MissionRules

using MissionRules::ObjectiveSlot;
using MissionRules::ValidCategory;
using MissionRules::ValidObjective;

PlayerData::MissionBoardIndex::MissionBoardIndex(const RPG::MissionBoardDefinition& installed)
    : board(&installed) {
    std::size_t total = 0;
    for (const MissionCategory category : RPG::kMissionCategories)
        total += installed.GetPool(category).size();
    entries.reserve(total);  // the pointers below stay valid
    for (const MissionCategory category : RPG::kMissionCategories) {
        for (const MissionDefinition& mission : installed.GetPool(category)) {
            Entry& entry = entries.emplace_back();
            entry.mission = &mission;
            entry.id = mission.MissionId();
            entry.targetKey = Engine::ToUpperInvariant(mission.TargetId());
            entry.configured = mission.IsConfigured();
            entry.category = mission.Category();
            entry.objective = mission.ObjectiveType();
            for (const MissionDefinition* prerequisite : installed.GetPrerequisites(mission)) {
                if (prerequisite->IsConfigured()) entry.prerequisites.push_back(prerequisite->MissionId());
            }
            byDefinition.emplace(&mission, &entry);
            // emplace keeps the first entry of a repeated id, so Find returns the one met earliest
            // in category and pool order.
            if (!entry.id.empty()) byId.emplace(entry.id, &entry);
        }
    }
    // Walks byId rather than entries, so a mission hidden behind an earlier one with its id, which
    // Find cannot return, is not counted.
    for (const auto& [id, entry] : byId) {
        if (entry->configured && ValidCategory(entry->category) && ValidObjective(entry->objective))
            counted[static_cast<std::size_t>(entry->category)][ObjectiveSlot(entry->objective)] = true;
    }
    std::unordered_set<std::string> seen;
    for (const MissionDefinition& mission : installed.StoryMissions()) {
        // at() throws if a story mission was not in the pools read above.
        const Entry& entry = *byDefinition.at(&mission);
        if (!mission.IsConfigured() || mission.Category() != MissionCategory::Story) continue;
        // Checked after the filter, so a mission skipped there does not use up its id.
        if (!seen.insert(entry.id).second) continue;
        story.push_back(&entry);
        if (ValidObjective(mission.ObjectiveType()))
            storyByObjective[ObjectiveSlot(mission.ObjectiveType())].push_back(&entry);
    }
    storyListing = RPG::GetConfiguredMissions(installed.StoryMissions(), MissionCategory::Story);
}

}  // namespace Velmo::Player
