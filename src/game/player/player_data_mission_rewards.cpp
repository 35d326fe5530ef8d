// Mission claims and the mission level with its milestones: everything that pays a mission's rewards.
//
// Paying a reward can reach back into the mission rules (mission experience raises the level, a level
// pays a milestone, a story claim unlocks the next story missions), and each of those may append to a
// list. So no entry is held across a payment: the claim is marked first and entries are looked up again
// afterwards.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/numbers.h"
#include "game/player/player_data.h"
#include "game/player/player_data_counters.h"
#include "game/player/player_data_mission_index.h"
#include "game/player/player_data_suppression_scope.h"

namespace Velmo::Player {

using RPG::MissionCategory;
using RPG::MissionDefinition;
using Save::MissionProgressSaveData;
using MissionList = std::vector<MissionProgressSaveData>;
using MissionRules::FindEntry;

namespace {

constexpr std::int32_t kMaxLevelsPerCall = 10000;

}  // namespace

// ---- Claims

MissionProgressSaveData* PlayerData::GetMissionProgressState(const MissionDefinition* mission,
                                                             bool createStory) {
    if (mission == nullptr) return nullptr;
    MissionList& list = GetMissionStateList(mission->Category());
    std::string id = mission->MissionId();
    if (MissionProgressSaveData* entry = FindEntry(list, id)) return entry;
    if (!createStory || mission->Category() != MissionCategory::Story || !IsMissionUnlocked(mission))
        return nullptr;
    return &list.emplace_back(MissionProgressSaveData{std::move(id), 0, false, false, {}});
}

std::int32_t PlayerData::GrantMissionRewards(const MissionDefinition& mission, bool saveImmediately) {
    const MissionCategory category = mission.Category();
    MissionProgressSaveData* entry = FindEntry(GetMissionStateList(category), mission.MissionId());
    if (entry == nullptr || entry->claimed) return 0;
    // Marked before paying: whatever the payment does, it can never find this claim still open.
    entry->completed = true;
    entry->claimed = true;
    Raise(missions_.missionsClaimed, 1);
    switch (category) {
        case MissionCategory::Story:
            Raise(missions_.storyMissionsClaimed, 1);
            break;
        case MissionCategory::Daily:
            Raise(missions_.dailyMissionsClaimed, 1);
            break;
        case MissionCategory::Weekly:
            Raise(missions_.weeklyMissionsClaimed, 1);
            break;
        case MissionCategory::MonthlyPass:
            Raise(missions_.monthlyMissionsClaimed, 1);
            break;
    }

    std::int32_t granted = 0;
    {
        SuppressionScope suppress(*this);
        granted = GrantRewardBundle(&mission.Rewards(), 1, false);
    }
    if (category == MissionCategory::Story) {
        if (MissionBoardIndex* index = MissionIndex()) index->storyEntriesCurrent = false;
        EnsureUnlockedStoryEntries();
    }
    SaveIfLoaded(saveImmediately);
    return granted;
}

bool PlayerData::TryClaimMission(const MissionDefinition* mission, std::string& message) {
    message = "Missão inválida.";
    if (activeMissionBoard_ == nullptr) {
        message = "MissionBoardDefinition não configurado.";
        return false;
    }
    if (mission == nullptr || !mission->IsConfigured()) return false;
    EnsureMissionRotations(false);
    if (!IsMissionActive(mission)) {
        message = "Esta missão não está ativa.";
        return false;
    }
    const MissionProgressSaveData* entry = GetMissionProgressState(mission, true);
    if (entry == nullptr || !entry->completed) {
        message = "A missão ainda não foi concluída.";
        return false;
    }
    if (entry->claimed) {
        message = "Recompensa já resgatada.";
        return false;
    }
    const std::int32_t granted = GrantMissionRewards(*mission, true);
    message =
        granted == 0 ? "Missão concluída." : "Missão concluída • " + mission->Rewards().GetDisplayText(1);
    return true;
}

std::int32_t PlayerData::ClaimAllMissionRewards(std::optional<MissionCategory> category,
                                                std::string& message) {
    if (activeMissionBoard_ == nullptr) {
        message = "MissionBoardDefinition não configurado.";
        return 0;
    }
    EnsureMissionRotations(false);
    // Collected first: story missions these claims unlock wait for the next call.
    std::vector<const MissionDefinition*> due;
    for (const MissionCategory each : RPG::kMissionCategories) {
        if (category && *category != each) continue;
        for (const MissionDefinition* mission : GetActiveMissions(each)) {
            const MissionProgressSaveData* entry = FindMissionState(mission);
            if (entry != nullptr && entry->completed && !entry->claimed) due.push_back(mission);
        }
    }
    std::int32_t claimed = 0;
    for (const MissionDefinition* mission : due) {
        const MissionProgressSaveData* entry = GetMissionProgressState(mission, true);
        if (entry == nullptr || !entry->completed || entry->claimed) continue;
        GrantMissionRewards(*mission, false);
        ++claimed;
    }
    if (claimed == 0) {
        message = "Nenhuma recompensa de missão disponível.";
        return 0;
    }
    SaveIfLoaded(true);
    message = std::to_string(claimed) + " recompensa(s) de missão resgatada(s).";
    return claimed;
}

// ---- Mission level

std::int32_t PlayerData::AddMissionExperience(std::int32_t amount, bool saveImmediately) {
    if (amount <= 0) return 0;
    missions_.totalMissionExperienceEarned = Engine::SaturatingAdd(
        std::max<std::int64_t>(missions_.totalMissionExperienceEarned, 0), std::int64_t{amount});
    missions_.missionLevelExperience = Engine::SaturatingAdd(MissionLevelExperience(), amount);

    std::int32_t gained = 0;
    // A milestone may pay mission experience and so come back here; each pass reads the level afresh.
    while (gained < kMaxLevelsPerCall) {
        const std::int32_t required = std::max(1, MissionLevelXpRequired());
        if (missions_.missionLevelExperience < required) break;
        missions_.missionLevelExperience -= required;
        missions_.missionLevel = Engine::SaturatingAdd(MissionLevel(), 1);
        ++gained;
        PayMilestone(missions_.missionLevel);
    }
    SaveIfLoaded(saveImmediately);
    return gained;
}

void PlayerData::PayMilestone(std::int32_t reachedLevel) {
    if (activeMissionBoard_ == nullptr) return;
    const RPG::RewardBundle* rewards = activeMissionBoard_->GetMissionLevelMilestoneRewards(reachedLevel);
    if (rewards == nullptr || !rewards->IsConfigured()) return;
    SuppressionScope suppress(*this);
    GrantRewardBundle(rewards, 1, false);
}

}  // namespace Velmo::Player
