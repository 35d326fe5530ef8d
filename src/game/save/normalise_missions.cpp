/*
 * Brings the mission part of a save to its normal form: levels and claim counters get lower
 * bounds, and the progress lists end up with one entry per mission, sorted by id. Missions
 * normalises the entries first and calls NormalizeMissionProgress just for a list that
 * IsMergedById rejects. The merge is also callable on its own, so it normalises its entries
 * itself.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/save/normalise_steps.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save {

std::vector<MissionProgressSaveData> PlayerSaveData::NormalizeMissionProgress(
    std::vector<MissionProgressSaveData> entries) {
    // One entry per mission: the most progress, and completed or claimed if any duplicate was, so a merge
    // never offers a reward twice.
    std::vector<MissionProgressSaveData> merged;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (MissionProgressSaveData& entry : entries) {
        entry.EnsureDefaults();
        if (entry.missionId.empty()) continue;
        // merged.size() is the index push_back gives a new entry below, so map and list stay in
        // step.
        const auto [found, added] =
            indexOf.try_emplace(Normalise::CaseFoldKey(entry.missionId), merged.size());
        if (added) {
            merged.push_back(entry.Clone());
            continue;
        }
        MissionProgressSaveData& kept = merged[found->second];
        // Progress 3 claimed and progress 5 unclaimed become progress 5 claimed.
        kept.progress = std::max(kept.progress, entry.progress);
        kept.completed = kept.completed || entry.completed;
        kept.claimed = kept.claimed || entry.claimed;
        if (Engine::IsBlank(kept.periodKey)) kept.periodKey = entry.periodKey;
    }
    // Sorting makes the indices in indexOf stale, so it follows the last lookup.
    Normalise::SortByOrdinal(merged, &MissionProgressSaveData::missionId);
    return merged;
}

namespace Normalise {

void Missions(PlayerSaveData& save) {
    RaiseTo(save.missionLevel, 1);
    RaiseTo(save.missionLevelExperience, 0);
    RaiseTo(save.totalMissionExperienceEarned, std::int64_t{0});
    for (auto* list : {&save.storyMissionProgress, &save.dailyMissionProgress, &save.weeklyMissionProgress,
                       &save.monthlyMissionProgress}) {
        // The check below needs normalised ids, and a list it accepts gets no other pass.
        for (MissionProgressSaveData& entry : *list) entry.EnsureDefaults();
        if (!IsMergedById(*list, &MissionProgressSaveData::missionId))
            *list = PlayerSaveData::NormalizeMissionProgress(std::move(*list));
    }
    for (std::int32_t* count : {&save.missionsClaimed, &save.storyMissionsClaimed, &save.dailyMissionsClaimed,
                                &save.weeklyMissionsClaimed, &save.monthlyMissionsClaimed})
        RaiseTo(*count, 0);
}

}  // namespace Normalise
}  // namespace Velmo::Save
