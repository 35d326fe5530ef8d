/*
 * Brings a season entry into normal form. EnsureDefaults repairs the id and counts, then passes
 * both claimed lists through a check that rebuilds only those out of order, so an entry already in
 * form keeps its lists untouched.
 */
#include "game/save/battle_pass_season_save_data.h"

#include <algorithm>
#include <functional>

#include "engine/core/text.h"
#include "game/save/normalise_steps.h"

namespace Velmo::Save {
namespace {

// Positive, ascending and without repeats, as a list saved before is.
bool IsNormalLevelList(const std::vector<std::int32_t>& levels) {
    // Looks for a neighbour pair that does not rise, so {1, 3, 3} fails at the two threes. In a
    // strictly rising list the first level is the smallest, so testing it alone proves all
    // positive.
    return std::adjacent_find(levels.begin(), levels.end(), std::greater_equal<>()) == levels.end() &&
           (levels.empty() || levels.front() > 0);
}

void NormalizeLevels(std::vector<std::int32_t>& levels) {
    if (!IsNormalLevelList(levels)) levels = BattlePassSeasonSaveData::NormalizeLevelList(levels);
}

}  // namespace

void BattlePassSeasonSaveData::EnsureDefaults() {
    if (Engine::IsBlank(seasonId)) {
        seasonId = "season_001";
    } else {
        Normalise::NormalizeIdInPlace(seasonId);
    }
    totalXp = std::max<std::int64_t>(totalXp, 0);
    basicRepeatClaims = std::max(basicRepeatClaims, 0);
    advancedRepeatClaims = std::max(advancedRepeatClaims, 0);
    NormalizeLevels(basicClaimedLevels);
    NormalizeLevels(advancedClaimedLevels);
}

BattlePassSeasonSaveData BattlePassSeasonSaveData::Clone() {
    EnsureDefaults();
    return *this;
}

std::vector<std::int32_t> BattlePassSeasonSaveData::NormalizeLevelList(
    const std::vector<std::int32_t>& levels) {
    if (IsNormalLevelList(levels)) return levels;
    std::vector<std::int32_t> result;
    for (const std::int32_t level : levels) {
        if (level > 0) result.push_back(level);
    }
    // Sorting must come first, as unique removes only neighbouring repeats.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

}  // namespace Velmo::Save
