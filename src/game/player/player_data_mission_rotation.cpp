// Installing a mission board and renewing the rotating selections when a UTC period turns, and the story
// entries that unlocked missions need.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "game/definitions/mission_period_clock.h"
#include "game/definitions/mission_rotation.h"
#include "game/player/player_data.h"
#include "game/player/player_data_mission_index.h"

namespace Velmo::Player {

using RPG::MissionCategory;
using RPG::MissionDefinition;
using Save::MissionProgressSaveData;
using MissionList = std::vector<MissionProgressSaveData>;
using MissionRules::FindEntry;
using MissionRules::kRotatingCategories;
using MissionRules::PrerequisitesMet;

namespace {

constexpr float kRotationCheckSeconds = 30.0f;

}  // namespace

void PlayerData::SetMissionBoardDefinition(const RPG::MissionBoardDefinition* board) {
    if (board == nullptr || board == activeMissionBoard_) return;
    activeMissionBoard_ = board;
    missionIndex_ = std::make_shared<MissionBoardIndex>(*board);
    NormalizeMissionRuntimeData();
    EnsureMissionRotations(accountLoaded_);
}

void PlayerData::EnsureMissionRotations(bool saveIfChanged) {
    // Held here so that a board installed while rewards are paid cannot free the one being rotated.
    const std::shared_ptr<MissionBoardIndex> index = activeMissionBoard_ != nullptr ? missionIndex_ : nullptr;
    // A payment during a rotation must not start the same rotation again.
    if (index == nullptr || index->rotating) return;

    const Engine::DateTime now = Engine::Clock::Current().UtcNow();
    const std::int64_t day = now.Ticks() / Engine::DateTime::kTicksPerDay;
    if (day != index->keyDay) {
        index->periodKeys = {RPG::GetDailyPeriodKey(now), RPG::GetWeeklyPeriodKey(now),
                             RPG::GetMonthlyPeriodKey(now)};
        index->keyDay = day;
    }

    index->rotating = true;
    bool rotated = false;
    for (std::size_t i = 0; i < kRotatingCategories.size(); ++i) {
        if (EnsureMissionRotation(kRotatingCategories[i], index->periodKeys[i])) rotated = true;
    }
    index->rotating = false;
    EnsureUnlockedStoryEntries();
    if (rotated && saveIfChanged && accountLoaded_) SaveCurrentData();
}

bool PlayerData::EnsureMissionRotation(MissionCategory category, const std::string& newKey) {
    if (*MissionPeriodKey(category) == newKey) return false;
    if (!GetMissionStateList(category).empty() && activeMissionBoard_->AutoClaimCompletedOnRotation())
        AutoClaimCompletedRotatingMissions(category);
    // Unfinished entries go with their period, and so do unclaimed rewards when nothing claims them.
    MissionList& list = GetMissionStateList(category);
    list.clear();
    *MissionPeriodKey(category) = newKey;
    for (const MissionDefinition* mission :
         RPG::DrawPeriodMissions(*activeMissionBoard_, category, accountId_, newKey))
        list.push_back({mission->MissionId(), 0, false, false, newKey});
    return true;
}

void PlayerData::AutoClaimCompletedRotatingMissions(MissionCategory category) {
    const MissionBoardIndex* index = MissionIndex();
    std::vector<const MissionDefinition*> due;
    for (const MissionProgressSaveData& entry : GetMissionStateList(category)) {
        if (!entry.completed || entry.claimed) continue;
        const MissionBoardIndex::Entry* found = index->Find(entry.missionId);
        if (found != nullptr && found->mission->Category() == category) due.push_back(found->mission);
    }
    for (const MissionDefinition* mission : due) GrantMissionRewards(*mission, false);
}

void PlayerData::EnsureUnlockedStoryEntries() {
    MissionBoardIndex* index = MissionIndex();
    if (index == nullptr || index->storyEntriesCurrent) return;
    MissionList& story = missions_.storyMissionProgress;
    // A new entry is not completed, so it unlocks nothing further: one pass finds every unlocked mission.
    for (const MissionBoardIndex::Entry* mission : index->story) {
        if (FindEntry(story, mission->id) != nullptr) continue;
        if (!PrerequisitesMet(story, mission->prerequisites)) continue;
        story.push_back({mission->id, 0, false, false, {}});
    }
    index->storyEntriesCurrent = true;
}

void PlayerData::UpdateMissionRotationClock(float deltaTime) {
    if (activeMissionBoard_ == nullptr || !accountLoaded_) return;
    missionRotationCheckTimer_ += std::max(0.0f, deltaTime);
    if (missionRotationCheckTimer_ < kRotationCheckSeconds) return;
    missionRotationCheckTimer_ = 0.0f;
    EnsureMissionRotations(true);
}

}  // namespace Velmo::Player
