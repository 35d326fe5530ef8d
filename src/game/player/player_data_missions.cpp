// Missions: the story chain, the rotating selections of the UTC periods, progress events, claims and the
// mission level.

#include <algorithm>
#include <cstdint>

#include "game/player/player_data.h"

namespace Velmo::Player {

void PlayerData::LoadMissionData(const Save::PlayerSaveData& save) {
    missions_.missionLevel = save.missionLevel;
    missions_.missionLevelExperience = save.missionLevelExperience;
    missions_.totalMissionExperienceEarned = save.totalMissionExperienceEarned;
    missions_.dailyMissionPeriodKey = save.dailyMissionPeriodKey;
    missions_.weeklyMissionPeriodKey = save.weeklyMissionPeriodKey;
    missions_.monthlyMissionPeriodKey = save.monthlyMissionPeriodKey;
    missions_.storyMissionProgress = save.storyMissionProgress;
    missions_.dailyMissionProgress = save.dailyMissionProgress;
    missions_.weeklyMissionProgress = save.weeklyMissionProgress;
    missions_.monthlyMissionProgress = save.monthlyMissionProgress;
    missions_.missionsClaimed = save.missionsClaimed;
    missions_.storyMissionsClaimed = save.storyMissionsClaimed;
    missions_.dailyMissionsClaimed = save.dailyMissionsClaimed;
    missions_.weeklyMissionsClaimed = save.weeklyMissionsClaimed;
    missions_.monthlyMissionsClaimed = save.monthlyMissionsClaimed;
}

void PlayerData::WriteMissionSaveData(Save::PlayerSaveData& save) const {
    save.missionLevel = std::max(missions_.missionLevel, 1);
    save.missionLevelExperience = std::max(missions_.missionLevelExperience, 0);
    save.totalMissionExperienceEarned = std::max<std::int64_t>(missions_.totalMissionExperienceEarned, 0);
    save.dailyMissionPeriodKey = missions_.dailyMissionPeriodKey;
    save.weeklyMissionPeriodKey = missions_.weeklyMissionPeriodKey;
    save.monthlyMissionPeriodKey = missions_.monthlyMissionPeriodKey;
    save.storyMissionProgress = missions_.storyMissionProgress;
    save.dailyMissionProgress = missions_.dailyMissionProgress;
    save.weeklyMissionProgress = missions_.weeklyMissionProgress;
    save.monthlyMissionProgress = missions_.monthlyMissionProgress;
    save.missionsClaimed = std::max(missions_.missionsClaimed, 0);
    save.storyMissionsClaimed = std::max(missions_.storyMissionsClaimed, 0);
    save.dailyMissionsClaimed = std::max(missions_.dailyMissionsClaimed, 0);
    save.weeklyMissionsClaimed = std::max(missions_.weeklyMissionsClaimed, 0);
    save.monthlyMissionsClaimed = std::max(missions_.monthlyMissionsClaimed, 0);
}

void PlayerData::NormalizeMissionRuntimeData() {
    missions_.missionLevel = std::max(missions_.missionLevel, 1);
    missions_.missionLevelExperience = std::max(missions_.missionLevelExperience, 0);
}

void PlayerData::ResetMissionStatistics() { missions_ = {}; }

}  // namespace Velmo::Player
