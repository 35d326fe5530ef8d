// Missions: the story chain, the rotating selections of the UTC periods, progress events, claims and the
// mission level.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/numbers.h"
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

// ---- Progress events

void PlayerData::ReportMissionProgress(RPG::MissionObjectiveType objective, std::int32_t /*amount*/,
                                       std::string_view /*targetId*/, std::int32_t /*absoluteValue*/) {
    if (objective == RPG::MissionObjectiveType::None || activeMissionBoard_ == nullptr ||
        IsMissionTrackingSuppressed())
        return;
}

void PlayerData::PushMissionTrackingSuppression() {
    missionTrackingSuppressionDepth_ =
        Engine::SaturatingAdd(std::max(missionTrackingSuppressionDepth_, 0), 1);
}

void PlayerData::PopMissionTrackingSuppression() {
    missionTrackingSuppressionDepth_ = std::max(missionTrackingSuppressionDepth_ - 1, 0);
}

// ---- Mission experience and level

std::int32_t PlayerData::MissionLevelXpRequired() const {
    if (activeMissionBoard_ != nullptr) return activeMissionBoard_->GetMissionLevelXpRequired(MissionLevel());
    const std::int64_t required = 875 + std::int64_t{125} * MissionLevel();
    return std::max(1, Engine::SaturatingNarrow<std::int32_t>(required));
}

float PlayerData::MissionLevelProgress01() const {
    const float done = static_cast<float>(MissionLevelExperience()) /
                       static_cast<float>(std::max(1, MissionLevelXpRequired()));
    return Engine::Clamp01(done);
}

std::int32_t PlayerData::AddMissionExperience(std::int32_t amount, bool saveImmediately) {
    if (amount <= 0) return 0;
    missions_.totalMissionExperienceEarned = Engine::SaturatingAdd(
        std::max<std::int64_t>(missions_.totalMissionExperienceEarned, 0), std::int64_t{amount});
    missions_.missionLevelExperience = Engine::SaturatingAdd(MissionLevelExperience(), amount);

    // One call raises at most this many levels; the rest of the experience waits for the next call.
    constexpr std::int32_t kMaxLevelsPerCall = 10000;
    std::int32_t gained = 0;
    while (gained < kMaxLevelsPerCall) {
        const std::int32_t required = std::max(1, MissionLevelXpRequired());
        if (missions_.missionLevelExperience < required) break;
        missions_.missionLevelExperience -= required;
        missions_.missionLevel = Engine::SaturatingAdd(MissionLevel(), 1);
        if (activeMissionBoard_ != nullptr) {
            const RPG::RewardBundle* milestone =
                activeMissionBoard_->GetMissionLevelMilestoneRewards(missions_.missionLevel);
            if (milestone != nullptr && milestone->IsConfigured()) {
                // What a milestone pays never advances a mission.
                PushMissionTrackingSuppression();
                GrantRewardBundle(milestone, 1, false);
                PopMissionTrackingSuppression();
            }
        }
        ++gained;
    }
    SaveIfLoaded(saveImmediately);
    return gained;
}

}  // namespace Velmo::Player
