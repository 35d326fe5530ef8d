// Progress events: each moves the unlocked story missions and the rotating entries that count it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/player/player_data.h"
#include "game/player/player_data_mission_index.h"

namespace Velmo::Player {

using RPG::MissionCategory;
using RPG::MissionDefinition;
using RPG::MissionObjectiveType;
using Save::MissionProgressSaveData;
using MissionList = std::vector<MissionProgressSaveData>;
using MissionRules::FindEntry;
using MissionRules::kRotatingCategories;
using MissionRules::ObjectiveSlot;
using MissionRules::PrerequisitesMet;
using MissionRules::ValidObjective;

namespace {

// Moves an entry by one event; true when that completed it. A completed entry holds exactly the required
// amount.
bool AdvanceEntry(MissionProgressSaveData& entry, const MissionDefinition& mission, std::int32_t amount,
                  std::int32_t value) {
    const std::int32_t current = std::max(entry.progress, 0);
    std::int32_t progress =
        mission.UsesHighestValue() ? std::max(current, value) : Engine::SaturatingAdd(current, amount);
    const std::int32_t required = mission.RequiredAmount();
    const bool completes = progress >= required;
    if (completes) progress = required;
    entry.progress = progress;
    entry.completed = completes;
    return completes;
}

}  // namespace

void PlayerData::ReportHeroMissionProgress(MissionObjectiveType objective, std::int32_t amount,
                                           std::int32_t absoluteValue) {
    if (MissionIndex() == nullptr || IsMissionTrackingSuppressed()) return;
    ReportMissionProgress(objective, amount, ResolveCharacterId({}), absoluteValue);
}

void PlayerData::ReportMissionProgress(MissionObjectiveType objective, std::int32_t amount,
                                       std::string_view targetId, std::int32_t absoluteValue) {
    if (objective == MissionObjectiveType::None || IsMissionTrackingSuppressed() || MissionIndex() == nullptr)
        return;
    EnsureMissionRotations(false);
    EnsureUnlockedStoryEntries();
    MissionBoardIndex& index = *MissionIndex();
    if (!ValidObjective(objective)) return;

    amount = std::max(0, amount);
    const std::int32_t value = absoluteValue > 0 ? absoluteValue : amount;
    // MatchesTarget, with the event's key made once and only when a mission filters on a target.
    std::string targetKey;
    bool targetKeyMade = false;
    const auto matches = [&](const MissionBoardIndex::Entry& mission) {
        if (mission.targetKey.empty()) return true;
        if (!targetKeyMade) {
            targetKey = Engine::ToUpperInvariant(NormalizeId(targetId));
            targetKeyMade = true;
        }
        return targetKey == mission.targetKey;
    };

    // Story missions in the board's order, each id once, while unlocked: a mission completed here may
    // unlock one further down that already has its entry.
    MissionList& story = missions_.storyMissionProgress;
    for (const MissionBoardIndex::Entry* mission : index.storyByObjective[ObjectiveSlot(objective)]) {
        if (!matches(*mission)) continue;
        MissionProgressSaveData* entry = FindEntry(story, mission->id);
        if (entry == nullptr || entry->completed) continue;
        if (!PrerequisitesMet(story, mission->prerequisites)) continue;
        if (AdvanceEntry(*entry, *mission->mission, amount, value)) index.storyEntriesCurrent = false;
    }
    // The story missions this event unlocked get their entries before the rotating lists are walked, as
    // listing those lists would do, so a save right after the event already holds them.
    EnsureUnlockedStoryEntries();

    // Each rotating entry stands for one active mission, and entries do not affect each other, so they are
    // advanced in list order rather than through the sorted listing.
    for (const MissionCategory category : kRotatingCategories) {
        if (!index.Counts(category, objective)) continue;
        for (MissionProgressSaveData& entry : GetMissionStateList(category)) {
            if (entry.completed) continue;
            const MissionBoardIndex::Entry* mission = index.Find(entry.missionId);
            if (mission == nullptr) continue;
            if (!mission->configured || mission->category != category || mission->objective != objective ||
                !matches(*mission))
                continue;
            AdvanceEntry(entry, *mission->mission, amount, value);
        }
    }
}

void PlayerData::PushMissionTrackingSuppression() {
    missionTrackingSuppressionDepth_ =
        Engine::SaturatingAdd(std::max(missionTrackingSuppressionDepth_, 0), 1);
}

void PlayerData::PopMissionTrackingSuppression() {
    missionTrackingSuppressionDepth_ = std::max(0, missionTrackingSuppressionDepth_ - 1);
}

}  // namespace Velmo::Player
