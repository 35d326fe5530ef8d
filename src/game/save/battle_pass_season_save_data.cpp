#include "game/save/battle_pass_season_save_data.h"

#include <algorithm>
#include <functional>

#include "engine/core/text.h"

namespace Velmo::Save {

void BattlePassSeasonSaveData::EnsureDefaults() {
    seasonId = Engine::IsBlank(seasonId) ? "season_001" : Engine::ToLowerInvariant(Engine::Trim(seasonId));
    totalXp = std::max<std::int64_t>(totalXp, 0);
    basicRepeatClaims = std::max(basicRepeatClaims, 0);
    advancedRepeatClaims = std::max(advancedRepeatClaims, 0);
    basicClaimedLevels = NormalizeLevelList(basicClaimedLevels);
    advancedClaimedLevels = NormalizeLevelList(advancedClaimedLevels);
}

BattlePassSeasonSaveData BattlePassSeasonSaveData::Clone() {
    EnsureDefaults();
    return *this;
}

std::vector<std::int32_t> BattlePassSeasonSaveData::NormalizeLevelList(
    const std::vector<std::int32_t>& levels) {
    // A list saved before is already positive, ascending and without repeats.
    if (std::adjacent_find(levels.begin(), levels.end(), std::greater_equal<>()) == levels.end() &&
        (levels.empty() || levels.front() > 0))
        return levels;
    std::vector<std::int32_t> result;
    for (const std::int32_t level : levels) {
        if (level > 0) result.push_back(level);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

}  // namespace Velmo::Save
