#pragma once

// The installed mission board read once, and the few list rules the mission sources share. Progress events
// arrive several times per kill, so the board is read once into an index (ids normalised, story missions
// grouped by objective, lookups by id) and an event touches only the missions that count it.
//
// Private to the player library: only the mission sources of PlayerData include it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/definitions/mission_board_definition.h"
#include "game/definitions/mission_category.h"
#include "game/definitions/mission_definition.h"
#include "game/definitions/mission_objective_type.h"
#include "game/player/player_data.h"
#include "game/save/mission_progress_save_data.h"

namespace Velmo::Player {

namespace MissionRules {

constexpr std::size_t kObjectiveCount =
    static_cast<std::size_t>(RPG::MissionObjectiveType::BreakRiftBarrierLayers) + 1;
constexpr std::array<RPG::MissionCategory, 3> kRotatingCategories = {
    RPG::MissionCategory::Daily, RPG::MissionCategory::Weekly, RPG::MissionCategory::MonthlyPass};

inline bool ValidCategory(RPG::MissionCategory category) {
    return std::find(RPG::kMissionCategories.begin(), RPG::kMissionCategories.end(), category) !=
           RPG::kMissionCategories.end();
}

inline std::size_t ObjectiveSlot(RPG::MissionObjectiveType objective) {
    return static_cast<std::size_t>(objective);
}

inline bool ValidObjective(RPG::MissionObjectiveType objective) {
    return static_cast<std::int32_t>(objective) >= 0 && ObjectiveSlot(objective) < kObjectiveCount;
}

// The entry of a normalised id; ids in the lists are normalised too.
template <typename List>
auto* FindEntry(List& list, std::string_view id) {
    decltype(&list.front()) none = nullptr;
    if (id.empty()) return none;
    for (auto& entry : list) {
        if (entry.missionId == id) return &entry;
    }
    return none;
}

bool PrerequisitesMet(const std::vector<Save::MissionProgressSaveData>& story,
                      const std::vector<std::string>& prerequisiteIds);

}  // namespace MissionRules

struct PlayerData::MissionBoardIndex {
    // A mission with the readings an event needs, normalised once.
    struct Entry {
        const RPG::MissionDefinition* mission = nullptr;
        std::string id;
        // The target filter upper-cased, so that an equal key is a match ignoring case; empty for none.
        std::string targetKey;
        bool configured = false;
        RPG::MissionCategory category = RPG::MissionCategory::Story;
        RPG::MissionObjectiveType objective = RPG::MissionObjectiveType::None;
        // Ids of the configured missions it waits for (only story missions wait).
        std::vector<std::string> prerequisites;
    };

    explicit MissionBoardIndex(const RPG::MissionBoardDefinition& installed);

    // The mission GetMissionById finds for a normalised id.
    const Entry* Find(const std::string& id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    const Entry* Of(const RPG::MissionDefinition* mission) const {
        const auto found = byDefinition.find(mission);
        return found == byDefinition.end() ? nullptr : found->second;
    }
    // Whether any mission a rotating list can hold counts the objective.
    bool Counts(RPG::MissionCategory category, RPG::MissionObjectiveType objective) const {
        return MissionRules::ValidCategory(category) && MissionRules::ValidObjective(objective) &&
               counted[static_cast<std::size_t>(category)][MissionRules::ObjectiveSlot(objective)];
    }

    const RPG::MissionBoardDefinition* board;
    std::vector<Entry> entries;
    std::unordered_map<const RPG::MissionDefinition*, const Entry*> byDefinition;
    std::unordered_map<std::string, const Entry*> byId;
    std::array<std::array<bool, MissionRules::kObjectiveCount>, 4> counted{};
    // The configured story missions, each id once, in the board's order; and the same per objective.
    std::vector<const Entry*> story;
    std::array<std::vector<const Entry*>, MissionRules::kObjectiveCount> storyByObjective;
    // The story missions as the lobby lists them.
    std::vector<const RPG::MissionDefinition*> storyListing;

    // The period keys of the UTC day last asked about: they change only with the date.
    std::int64_t keyDay = -1;
    std::array<std::string, 3> periodKeys;
    // Every unlocked story mission has its entry; cleared whenever a story entry may have completed or
    // the story list was replaced.
    bool storyEntriesCurrent = false;
    bool rotating = false;
};

}  // namespace Velmo::Player
