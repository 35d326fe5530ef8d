/*
 * Reduces the saved seasons to one entry each. Entries are normalised first, so the duplicate test
 * and the merge work on repaired ids and lists; a list that needs no merge is then left in place,
 * and any other is rebuilt and sorted by id.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/save/normalise_steps.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save {

// Adds the positive levels the target lacks and sorts it: {5, 2, 0} merged into {2, 3} gives {2,
// 3, 5}.
void PlayerSaveData::MergeLevels(std::vector<std::int32_t>& target, const std::vector<std::int32_t>& source) {
    for (const std::int32_t level : source) {
        if (level > 0 && std::find(target.begin(), target.end(), level) == target.end())
            target.push_back(level);
    }
    std::sort(target.begin(), target.end());
}

namespace Normalise {

void BattlePassSeasons(PlayerSaveData& save) {
    for (BattlePassSeasonSaveData& entry : save.battlePassSeasons) entry.EnsureDefaults();
    if (IsMergedById(save.battlePassSeasons, &BattlePassSeasonSaveData::seasonId)) return;

    // One entry per season: the most experience, either track's unlock, and every level claimed in any
    // duplicate, so a merge never takes back a reward.
    std::vector<BattlePassSeasonSaveData> merged;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (BattlePassSeasonSaveData& entry : save.battlePassSeasons) {
        // The size is the position a new entry will take; for a known season the stored position
        // stays. Positions remain valid when the vector grows, unlike pointers.
        const auto [found, added] = indexOf.try_emplace(CaseFoldKey(entry.seasonId), merged.size());
        if (added) {
            merged.push_back(entry.Clone());
            continue;
        }
        BattlePassSeasonSaveData& kept = merged[found->second];
        kept.totalXp = std::max(kept.totalXp, entry.totalXp);
        kept.advancedUnlocked = kept.advancedUnlocked || entry.advancedUnlocked;
        // The larger count is kept, not the sum: 3 and 5 give 5.
        kept.basicRepeatClaims = std::max(kept.basicRepeatClaims, entry.basicRepeatClaims);
        kept.advancedRepeatClaims = std::max(kept.advancedRepeatClaims, entry.advancedRepeatClaims);
        PlayerSaveData::MergeLevels(kept.basicClaimedLevels, entry.basicClaimedLevels);
        PlayerSaveData::MergeLevels(kept.advancedClaimedLevels, entry.advancedClaimedLevels);
    }
    SortByOrdinal(merged, &BattlePassSeasonSaveData::seasonId);
    save.battlePassSeasons = std::move(merged);
}

}  // namespace Normalise
}  // namespace Velmo::Save
