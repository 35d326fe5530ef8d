// Missions: the story chain, the rotating selections of the UTC periods, progress events, claims and the
// mission level. This file reads the lists, lists the missions for the lobby and carries the lists through
// loads and saves; rotation, progress and rewards have a file each beside it.
//
// The lists are kept normal by every operation on them (one entry per id, trimmed lower-case ids, claimed
// implies completed), and loading normalises what a document brings, so no rule has to normalise them
// again on the way.

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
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
using MissionRules::PrerequisitesMet;

namespace {

// One entry per id, the first one kept in place and taking in the progress and flags of later ones.
void NormalizeMissionList(MissionList& list) {
    // Built aside and moved back at the end, so the walk never erases from the list it reads. For
    // ids a, b, a with progress 3, 1, 5 the result is a with 5, then b with 1.
    MissionList kept;
    kept.reserve(list.size());
    std::unordered_map<std::string, std::size_t> indexOf;
    for (MissionProgressSaveData& entry : list) {
        // Runs before the id is read, so ids are compared in the form EnsureDefaults leaves them.
        entry.EnsureDefaults();
        if (entry.missionId.empty()) continue;
        // kept.size() is the position the entry takes if it is new. A position stays right while
        // kept grows, and the map copies the id before the entry is moved away.
        const auto [found, added] = indexOf.try_emplace(entry.missionId, kept.size());
        if (added) {
            kept.push_back(std::move(entry));
            continue;
        }
        // Flags are joined with or: if one duplicate was claimed and the other only completed, the
        // merged entry is claimed and its reward cannot be claimed again.
        MissionProgressSaveData& first = kept[found->second];
        first.progress = std::max(first.progress, entry.progress);
        first.completed = first.completed || entry.completed;
        first.claimed = first.claimed || entry.claimed;
    }
    list = std::move(kept);
}

// Applies the defaults to the copies, so the source list stays as it was. Repeated ids pass
// through here and are merged only by NormalizeMissionList.
MissionList CloneMissionProgress(const MissionList& list) {
    MissionList copy;
    copy.reserve(list.size());
    for (const MissionProgressSaveData& entry : list) {
        copy.push_back(entry);
        copy.back().EnsureDefaults();
    }
    return copy;
}

}  // namespace

// ---- Reading

PlayerData::MissionBoardIndex* PlayerData::MissionIndex() const {
    // Null without a board, which callers test for. The pointer does not own the index: installing
    // another board replaces missionIndex_, so fetch it again after a call that could do that. The
    // index is writable even from const methods, as the shared pointer does not pass constness on.
    return activeMissionBoard_ != nullptr ? missionIndex_.get() : nullptr;
}

// Returns the live list, so an append or clear can invalidate entry pointers taken from it. A
// value outside the four categories ends up at the story list.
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

// The other overload only picks a list and writes nothing, so the cast changes no state, and the
// result is const again.
const MissionList& PlayerData::GetMissionStateList(MissionCategory category) const {
    return const_cast<PlayerData*>(this)->GetMissionStateList(category);
}

// Story missions have no period and give null. EnsureMissionRotation dereferences the result
// unchecked, so it must be called with rotating categories only.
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

// A view of the live list, not a copy: it must not be kept across an event, a claim, a rotation or
// a load.
std::span<const MissionProgressSaveData> PlayerData::MissionProgress(MissionCategory category) const {
    return GetMissionStateList(category);
}

std::int32_t PlayerData::MissionLevelXpRequired() const {
    if (activeMissionBoard_ != nullptr) return activeMissionBoard_->GetMissionLevelXpRequired(MissionLevel());
    // The rule without a board: level 1 needs 875 + 125 = 1000, level 2 needs 1125. Computed in 64
    // bits so that a huge level saturates on narrowing instead of overflowing.
    const std::int64_t required = 875 + 125 * std::int64_t{MissionLevel()};
    return std::max(1, Engine::SaturatingNarrow<std::int32_t>(required));
}

float PlayerData::MissionLevelProgress01() const {
    // The floor of 1 avoids a division by zero should the board ask for nothing. 250 of 1000 gives
    // 0.25; experience above the requirement is clamped to 1.
    const float share = static_cast<float>(MissionLevelExperience()) /
                        static_cast<float>(std::max(1, MissionLevelXpRequired()));
    return std::clamp(share, 0.0f, 1.0f);
}

// Looks up by id in the list of the mission's own category and never creates an entry, unlike
// GetMissionProgressState with createStory.
const MissionProgressSaveData* PlayerData::FindMissionState(const MissionDefinition* mission) const {
    if (mission == nullptr) return nullptr;
    return FindEntry(GetMissionStateList(mission->Category()), mission->MissionId());
}

// A mission without an entry reads as 0, the same as one not yet started.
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

// Calls IsMissionActive for rotating missions, which calls back here for story missions only, so
// the two cannot loop. Changing the category test in one of them needs the other checked as well.
bool PlayerData::IsMissionUnlocked(const MissionDefinition* mission) const {
    if (mission == nullptr || !mission->IsConfigured()) return false;
    if (mission->Category() != MissionCategory::Story) return IsMissionActive(mission);
    if (const MissionBoardIndex* index = MissionIndex()) {
        // Found by address, not by id: a definition object outside the board's pools misses even
        // when its id is known, and takes the slower path below.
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
    // With no ids collected this is true, so a configured story mission counts as unlocked when
    // there is no board.
    return PrerequisitesMet(missions_.storyMissionProgress, ids);
}

// A rotating mission is active while its category's list holds its id. Nothing is renewed here, so
// a caller that needs the current period runs EnsureMissionRotations first, as TryClaimMission
// does.
bool PlayerData::IsMissionActive(const MissionDefinition* mission) const {
    if (mission == nullptr || !mission->IsConfigured()) return false;
    if (mission->Category() == MissionCategory::Story) return IsMissionUnlocked(mission);
    return FindMissionState(mission) != nullptr;
}

std::string PlayerData::GetMissionResetText(MissionCategory category) const {
    return RPG::GetMissionResetText(category, Engine::Clock::Current().UtcNow());
}

// ---- Listing

std::vector<const MissionDefinition*> PlayerData::GetActiveMissions(MissionCategory category) {
    // Not const, because listing may first turn the period: that can claim finished missions,
    // clear lists and draw new ones.
    if (MissionIndex() == nullptr) return {};
    EnsureMissionRotations(false);
    // Fetched after the rotation, since the rewards it pays could install another board and
    // replace the index.
    const MissionBoardIndex& index = *MissionIndex();
    std::vector<const MissionDefinition*> missions;
    if (category == MissionCategory::Story) {
        for (const MissionDefinition* mission : index.storyListing) {
            // A locked story mission is still listed unless it asks to be hidden, so being in this
            // result does not mean it can progress. The order of storyListing is kept.
            if (IsMissionUnlocked(mission) || !mission->HiddenUntilUnlocked()) missions.push_back(mission);
        }
        return missions;
    }
    for (const MissionProgressSaveData& entry : GetMissionStateList(category)) {
        const MissionBoardIndex::Entry* found = index.Find(entry.missionId);
        // An entry whose id the installed board does not know is left out of the listing but stays
        // in the saved list.
        if (found == nullptr) continue;
        const MissionDefinition* mission = found->mission;
        if (mission->IsConfigured() && mission->Category() == category) missions.push_back(mission);
    }
    // The state list keeps its stored order; only this result is sorted, so entries never move
    // because of a listing.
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
        // No category means all of them are counted.
        if (category && *category != each) continue;
        for (const MissionDefinition* mission : GetActiveMissions(each)) {
            const MissionProgressSaveData* entry = FindMissionState(mission);
            // The same test ClaimAllMissionRewards uses to collect its missions, so keep the two
            // alike. One unfinished, one completed and one claimed entry count as 1.
            if (entry != nullptr && entry->completed && !entry->claimed) ++count;
        }
    }
    return count;
}

// ---- Loading, saving and resetting

void PlayerData::LoadMissionData(const Save::PlayerSaveData& save) {
    // Numbers are raised to their lowest valid value: a saved level of 0 becomes 1, negative
    // experience becomes 0.
    missions_.missionLevel = std::max(save.missionLevel, 1);
    missions_.missionLevelExperience = std::max(save.missionLevelExperience, 0);
    missions_.totalMissionExperienceEarned = std::max<std::int64_t>(save.totalMissionExperienceEarned, 0);
    // Copied unchanged, because EnsureMissionRotation compares them with the current keys to
    // decide whether the loaded lists have expired.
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
    // Must come before the rotation, which may pay completed entries: duplicates have to be merged
    // by then, or an unclaimed copy could be paid beside a claimed one. It also clears
    // storyEntriesCurrent, so the loaded story list gets its missing entries.
    NormalizeMissionRuntimeData();
    // A save from an earlier period rotates at once; the next save keeps the new selection.
    EnsureMissionRotations(false);
}

// Writes the state as it stands and renews nothing. A save made after a period turned but before
// the next check holds the old key and list, and loading it rotates them.
void PlayerData::WriteMissionSaveData(Save::PlayerSaveData& save) const {
    save.missionLevel = MissionLevel();
    save.missionLevelExperience = MissionLevelExperience();
    save.totalMissionExperienceEarned = TotalMissionExperienceEarned();
    // Each key belongs with its list: a current key saved beside an old list would keep that list
    // until the following period.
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

// Run on a load and when a board is installed, before the rotation in both cases.
void PlayerData::NormalizeMissionRuntimeData() {
    missions_.missionLevel = std::max(missions_.missionLevel, 1);
    missions_.missionLevelExperience = std::max(missions_.missionLevelExperience, 0);
    missions_.totalMissionExperienceEarned =
        std::max<std::int64_t>(missions_.totalMissionExperienceEarned, 0);
    // Pointers, so that each list is normalised in place rather than as a copy.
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

// Replaces the whole state, lists and period keys included, but draws no missions itself; that is
// left to a later EnsureMissionRotations. The board and its index stay installed.
void PlayerData::ResetMissionStatistics() {
    missions_ = {};
    missionRotationCheckTimer_ = 0.0f;
    // The story list was just replaced. With the flag still set, EnsureUnlockedStoryEntries would
    // return early and the first story missions would have no entry to progress.
    if (MissionBoardIndex* index = MissionIndex()) index->storyEntriesCurrent = false;
}

}  // namespace Velmo::Player
