// Missions: the story chain, the rotating selections of the UTC periods, progress events, claims and the
// mission level.
//
// Progress events arrive several times per kill, so the installed board is read once into an index (ids
// normalised, story missions grouped by objective, lookups by id) and an event touches only the missions
// that count it. The lists are kept normal by every operation here (one entry per id, trimmed lower-case
// ids, claimed implies completed), and loading normalises what a document brings, so no rule has to
// normalise them again on the way.
//
// Paying a reward can reach back into the mission rules (mission experience raises the level, a level
// pays a milestone, a story claim unlocks the next story missions), and each of those may append to a
// list. So no entry is held across a payment: the claim is marked first and entries are looked up again
// afterwards.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/definitions/mission_period_clock.h"
#include "game/definitions/mission_rotation.h"
#include "game/player/player_data.h"

namespace Velmo::Player {

using RPG::MissionCategory;
using RPG::MissionDefinition;
using RPG::MissionObjectiveType;
using Save::MissionProgressSaveData;
using MissionList = std::vector<MissionProgressSaveData>;

namespace {

constexpr float kRotationCheckSeconds = 30.0f;
constexpr std::int32_t kMaxLevelsPerCall = 10000;
constexpr std::size_t kObjectiveCount =
    static_cast<std::size_t>(MissionObjectiveType::BreakRiftBarrierLayers) + 1;
constexpr std::array<MissionCategory, 3> kRotatingCategories = {
    MissionCategory::Daily, MissionCategory::Weekly, MissionCategory::MonthlyPass};

bool ValidCategory(MissionCategory category) {
    return std::find(RPG::kMissionCategories.begin(), RPG::kMissionCategories.end(), category) !=
           RPG::kMissionCategories.end();
}

std::size_t ObjectiveSlot(MissionObjectiveType objective) { return static_cast<std::size_t>(objective); }

bool ValidObjective(MissionObjectiveType objective) {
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

bool PrerequisitesMet(const MissionList& story, const std::vector<std::string>& prerequisiteIds) {
    for (const std::string& id : prerequisiteIds) {
        const MissionProgressSaveData* entry = FindEntry(story, id);
        if (entry == nullptr || !entry->completed) return false;
    }
    return true;
}

// One entry per id, the first one kept in place and taking in the progress and flags of later ones.
void NormalizeMissionList(MissionList& list) {
    MissionList kept;
    kept.reserve(list.size());
    std::unordered_map<std::string, std::size_t> indexOf;
    for (MissionProgressSaveData& entry : list) {
        entry.EnsureDefaults();
        if (entry.missionId.empty()) continue;
        const auto [found, added] = indexOf.try_emplace(entry.missionId, kept.size());
        if (added) {
            kept.push_back(std::move(entry));
            continue;
        }
        MissionProgressSaveData& first = kept[found->second];
        first.progress = std::max(first.progress, entry.progress);
        first.completed = first.completed || entry.completed;
        first.claimed = first.claimed || entry.claimed;
    }
    list = std::move(kept);
}

MissionList CloneMissionProgress(const MissionList& list) {
    MissionList copy;
    copy.reserve(list.size());
    for (const MissionProgressSaveData& entry : list) {
        copy.push_back(entry);
        copy.back().EnsureDefaults();
    }
    return copy;
}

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

void Raise(std::int32_t& counter) { counter = Engine::SaturatingAdd(std::max(counter, 0), 1); }

// What a reward pays never counts towards a mission.
class SuppressionScope {
public:
    explicit SuppressionScope(PlayerData& player) : player_(player) {
        player_.PushMissionTrackingSuppression();
    }
    ~SuppressionScope() { player_.PopMissionTrackingSuppression(); }
    SuppressionScope(const SuppressionScope&) = delete;
    SuppressionScope& operator=(const SuppressionScope&) = delete;

private:
    PlayerData& player_;
};

}  // namespace

struct PlayerData::MissionBoardIndex {
    // A mission with the readings an event needs, normalised once.
    struct Entry {
        const MissionDefinition* mission = nullptr;
        std::string id;
        // The target filter upper-cased, so that an equal key is a match ignoring case; empty for none.
        std::string targetKey;
        bool configured = false;
        MissionCategory category = MissionCategory::Story;
        MissionObjectiveType objective = MissionObjectiveType::None;
        // Ids of the configured missions it waits for (only story missions wait).
        std::vector<std::string> prerequisites;
    };

    explicit MissionBoardIndex(const RPG::MissionBoardDefinition& installed) : board(&installed) {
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
                    if (prerequisite->IsConfigured())
                        entry.prerequisites.push_back(prerequisite->MissionId());
                }
                byDefinition.emplace(&mission, &entry);
                if (!entry.id.empty()) byId.emplace(entry.id, &entry);
            }
        }
        for (const auto& [id, entry] : byId) {
            if (entry->configured && ValidCategory(entry->category) && ValidObjective(entry->objective))
                counted[static_cast<std::size_t>(entry->category)][ObjectiveSlot(entry->objective)] = true;
        }
        std::unordered_set<std::string> seen;
        for (const MissionDefinition& mission : installed.StoryMissions()) {
            const Entry& entry = *byDefinition.at(&mission);
            if (!mission.IsConfigured() || mission.Category() != MissionCategory::Story) continue;
            if (!seen.insert(entry.id).second) continue;
            story.push_back(&entry);
            if (ValidObjective(mission.ObjectiveType()))
                storyByObjective[ObjectiveSlot(mission.ObjectiveType())].push_back(&entry);
        }
        storyListing = RPG::GetConfiguredMissions(installed.StoryMissions(), MissionCategory::Story);
    }

    // The mission GetMissionById finds for a normalised id.
    const Entry* Find(const std::string& id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    const Entry* Of(const MissionDefinition* mission) const {
        const auto found = byDefinition.find(mission);
        return found == byDefinition.end() ? nullptr : found->second;
    }
    // Whether any mission a rotating list can hold counts the objective.
    bool Counts(MissionCategory category, MissionObjectiveType objective) const {
        return ValidCategory(category) && ValidObjective(objective) &&
               counted[static_cast<std::size_t>(category)][ObjectiveSlot(objective)];
    }

    const RPG::MissionBoardDefinition* board;
    std::vector<Entry> entries;
    std::unordered_map<const MissionDefinition*, const Entry*> byDefinition;
    std::unordered_map<std::string, const Entry*> byId;
    std::array<std::array<bool, kObjectiveCount>, 4> counted{};
    // The configured story missions, each id once, in the board's order; and the same per objective.
    std::vector<const Entry*> story;
    std::array<std::vector<const Entry*>, kObjectiveCount> storyByObjective;
    // The story missions as the lobby lists them.
    std::vector<const MissionDefinition*> storyListing;

    // The period keys of the UTC day last asked about: they change only with the date.
    std::int64_t keyDay = -1;
    std::array<std::string, 3> periodKeys;
    // Every unlocked story mission has its entry; cleared whenever a story entry may have completed or
    // the story list was replaced.
    bool storyEntriesCurrent = false;
    bool rotating = false;
};

// ---- Reading

PlayerData::MissionBoardIndex* PlayerData::MissionIndex() const {
    return activeMissionBoard_ != nullptr ? missionIndex_.get() : nullptr;
}

MissionList& PlayerData::GetMissionStateList(MissionCategory category) {
    switch (category) {
        case MissionCategory::Daily:
            return missions_.dailyMissionProgress;
        case MissionCategory::Weekly:
            return missions_.weeklyMissionProgress;
        case MissionCategory::MonthlyPass:
            return missions_.monthlyMissionProgress;
        case MissionCategory::Story:
            break;
    }
    return missions_.storyMissionProgress;
}

const MissionList& PlayerData::GetMissionStateList(MissionCategory category) const {
    return const_cast<PlayerData*>(this)->GetMissionStateList(category);
}

std::string* PlayerData::MissionPeriodKey(MissionCategory category) {
    switch (category) {
        case MissionCategory::Daily:
            return &missions_.dailyMissionPeriodKey;
        case MissionCategory::Weekly:
            return &missions_.weeklyMissionPeriodKey;
        case MissionCategory::MonthlyPass:
            return &missions_.monthlyMissionPeriodKey;
        case MissionCategory::Story:
            break;
    }
    return nullptr;
}

std::span<const MissionProgressSaveData> PlayerData::MissionProgress(MissionCategory category) const {
    return GetMissionStateList(category);
}

std::int32_t PlayerData::MissionLevelXpRequired() const {
    if (activeMissionBoard_ != nullptr) return activeMissionBoard_->GetMissionLevelXpRequired(MissionLevel());
    const std::int64_t required = 875 + 125 * std::int64_t{MissionLevel()};
    return std::max(1, Engine::SaturatingNarrow<std::int32_t>(required));
}

float PlayerData::MissionLevelProgress01() const {
    const float share = static_cast<float>(MissionLevelExperience()) /
                        static_cast<float>(std::max(1, MissionLevelXpRequired()));
    return std::clamp(share, 0.0f, 1.0f);
}

const MissionProgressSaveData* PlayerData::FindMissionState(const MissionDefinition* mission) const {
    if (mission == nullptr) return nullptr;
    return FindEntry(GetMissionStateList(mission->Category()), mission->MissionId());
}

std::int32_t PlayerData::GetMissionProgressValue(const MissionDefinition* mission) const {
    const MissionProgressSaveData* entry = FindMissionState(mission);
    return entry != nullptr ? std::max(entry->progress, 0) : 0;
}

bool PlayerData::IsMissionCompleted(const MissionDefinition* mission) const {
    const MissionProgressSaveData* entry = FindMissionState(mission);
    return entry != nullptr && entry->completed;
}

bool PlayerData::IsMissionClaimed(const MissionDefinition* mission) const {
    const MissionProgressSaveData* entry = FindMissionState(mission);
    return entry != nullptr && entry->claimed;
}

bool PlayerData::IsMissionUnlocked(const MissionDefinition* mission) const {
    if (mission == nullptr || !mission->IsConfigured()) return false;
    if (mission->Category() != MissionCategory::Story) return IsMissionActive(mission);
    if (const MissionBoardIndex* index = MissionIndex()) {
        if (const MissionBoardIndex::Entry* entry = index->Of(mission))
            return PrerequisitesMet(missions_.storyMissionProgress, entry->prerequisites);
    }
    // A mission from elsewhere: its prerequisites as the board names them. Without a board none is found.
    std::vector<std::string> ids;
    if (activeMissionBoard_ != nullptr) {
        for (const MissionDefinition* prerequisite : activeMissionBoard_->GetPrerequisites(*mission)) {
            if (prerequisite->IsConfigured()) ids.push_back(prerequisite->MissionId());
        }
    }
    return PrerequisitesMet(missions_.storyMissionProgress, ids);
}

bool PlayerData::IsMissionActive(const MissionDefinition* mission) const {
    if (mission == nullptr || !mission->IsConfigured()) return false;
    if (mission->Category() == MissionCategory::Story) return IsMissionUnlocked(mission);
    return FindMissionState(mission) != nullptr;
}

std::string PlayerData::GetMissionResetText(MissionCategory category) const {
    return RPG::GetMissionResetText(category, Engine::Clock::Current().UtcNow());
}

// ---- Installing and rotating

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

// ---- Listing

std::vector<const MissionDefinition*> PlayerData::GetActiveMissions(MissionCategory category) {
    if (MissionIndex() == nullptr) return {};
    EnsureMissionRotations(false);
    const MissionBoardIndex& index = *MissionIndex();
    std::vector<const MissionDefinition*> missions;
    if (category == MissionCategory::Story) {
        for (const MissionDefinition* mission : index.storyListing) {
            if (IsMissionUnlocked(mission) || !mission->HiddenUntilUnlocked()) missions.push_back(mission);
        }
        return missions;
    }
    for (const MissionProgressSaveData& entry : GetMissionStateList(category)) {
        const MissionBoardIndex::Entry* found = index.Find(entry.missionId);
        if (found == nullptr) continue;
        const MissionDefinition* mission = found->mission;
        if (mission->IsConfigured() && mission->Category() == category) missions.push_back(mission);
    }
    std::sort(missions.begin(), missions.end(), [](const MissionDefinition* a, const MissionDefinition* b) {
        return RPG::CompareMissions(a, b) < 0;
    });
    return missions;
}

std::int32_t PlayerData::GetMissionClaimableCount(std::optional<MissionCategory> category) {
    if (MissionIndex() == nullptr) return 0;
    EnsureMissionRotations(false);
    std::int32_t count = 0;
    for (const MissionCategory each : RPG::kMissionCategories) {
        if (category && *category != each) continue;
        for (const MissionDefinition* mission : GetActiveMissions(each)) {
            const MissionProgressSaveData* entry = FindMissionState(mission);
            if (entry != nullptr && entry->completed && !entry->claimed) ++count;
        }
    }
    return count;
}

// ---- Progress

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
    Raise(missions_.missionsClaimed);
    switch (category) {
        case MissionCategory::Story:
            Raise(missions_.storyMissionsClaimed);
            break;
        case MissionCategory::Daily:
            Raise(missions_.dailyMissionsClaimed);
            break;
        case MissionCategory::Weekly:
            Raise(missions_.weeklyMissionsClaimed);
            break;
        case MissionCategory::MonthlyPass:
            Raise(missions_.monthlyMissionsClaimed);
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

// ---- Loading, saving and resetting

void PlayerData::LoadMissionData(const Save::PlayerSaveData& save) {
    missions_.missionLevel = std::max(save.missionLevel, 1);
    missions_.missionLevelExperience = std::max(save.missionLevelExperience, 0);
    missions_.totalMissionExperienceEarned = std::max<std::int64_t>(save.totalMissionExperienceEarned, 0);
    missions_.dailyMissionPeriodKey = save.dailyMissionPeriodKey;
    missions_.weeklyMissionPeriodKey = save.weeklyMissionPeriodKey;
    missions_.monthlyMissionPeriodKey = save.monthlyMissionPeriodKey;
    missions_.storyMissionProgress = CloneMissionProgress(save.storyMissionProgress);
    missions_.dailyMissionProgress = CloneMissionProgress(save.dailyMissionProgress);
    missions_.weeklyMissionProgress = CloneMissionProgress(save.weeklyMissionProgress);
    missions_.monthlyMissionProgress = CloneMissionProgress(save.monthlyMissionProgress);
    missions_.missionsClaimed = std::max(save.missionsClaimed, 0);
    missions_.storyMissionsClaimed = std::max(save.storyMissionsClaimed, 0);
    missions_.dailyMissionsClaimed = std::max(save.dailyMissionsClaimed, 0);
    missions_.weeklyMissionsClaimed = std::max(save.weeklyMissionsClaimed, 0);
    missions_.monthlyMissionsClaimed = std::max(save.monthlyMissionsClaimed, 0);
    NormalizeMissionRuntimeData();
    // A save from an earlier period rotates at once; the next save keeps the new selection.
    EnsureMissionRotations(false);
}

void PlayerData::WriteMissionSaveData(Save::PlayerSaveData& save) const {
    save.missionLevel = MissionLevel();
    save.missionLevelExperience = MissionLevelExperience();
    save.totalMissionExperienceEarned = TotalMissionExperienceEarned();
    save.dailyMissionPeriodKey = missions_.dailyMissionPeriodKey;
    save.weeklyMissionPeriodKey = missions_.weeklyMissionPeriodKey;
    save.monthlyMissionPeriodKey = missions_.monthlyMissionPeriodKey;
    // Plain copies: the save store normalises every entry of the document it is given.
    save.storyMissionProgress = missions_.storyMissionProgress;
    save.dailyMissionProgress = missions_.dailyMissionProgress;
    save.weeklyMissionProgress = missions_.weeklyMissionProgress;
    save.monthlyMissionProgress = missions_.monthlyMissionProgress;
    save.missionsClaimed = MissionsClaimed();
    save.storyMissionsClaimed = StoryMissionsClaimed();
    save.dailyMissionsClaimed = DailyMissionsClaimed();
    save.weeklyMissionsClaimed = WeeklyMissionsClaimed();
    save.monthlyMissionsClaimed = MonthlyMissionsClaimed();
}

void PlayerData::NormalizeMissionRuntimeData() {
    missions_.missionLevel = std::max(missions_.missionLevel, 1);
    missions_.missionLevelExperience = std::max(missions_.missionLevelExperience, 0);
    missions_.totalMissionExperienceEarned =
        std::max<std::int64_t>(missions_.totalMissionExperienceEarned, 0);
    for (MissionList* list : {&missions_.storyMissionProgress, &missions_.dailyMissionProgress,
                              &missions_.weeklyMissionProgress, &missions_.monthlyMissionProgress})
        NormalizeMissionList(*list);
    for (std::int32_t* count :
         {&missions_.missionsClaimed, &missions_.storyMissionsClaimed, &missions_.dailyMissionsClaimed,
          &missions_.weeklyMissionsClaimed, &missions_.monthlyMissionsClaimed})
        *count = std::max(*count, 0);
    // Merged entries may have completed story missions.
    if (MissionBoardIndex* index = MissionIndex()) index->storyEntriesCurrent = false;
}

void PlayerData::ResetMissionStatistics() {
    missions_ = {};
    missionRotationCheckTimer_ = 0.0f;
    if (MissionBoardIndex* index = MissionIndex()) index->storyEntriesCurrent = false;
}

}  // namespace Velmo::Player
