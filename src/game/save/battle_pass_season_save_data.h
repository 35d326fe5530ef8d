#pragma once

// Battle-pass progress of one season: the experience gathered, whether the premium track is open, and the
// levels and repeating rewards claimed on each track.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"

namespace Velmo::Save {

struct BattlePassSeasonSaveData {
    std::string seasonId = "season_001";
    std::int64_t totalXp = 0;
    bool advancedUnlocked = false;
    std::vector<std::int32_t> basicClaimedLevels;
    std::vector<std::int32_t> advancedClaimedLevels;
    std::int32_t basicRepeatClaims = 0;
    std::int32_t advancedRepeatClaims = 0;

    // A blank season id becomes "season_001", any other is trimmed and lower-cased; counts are raised to
    // at least 0; both claimed-level lists go through NormalizeLevelList.
    void EnsureDefaults();
    // Normalises this entry first, then returns a copy of it.
    BattlePassSeasonSaveData Clone();

    // The positive levels of the list, each once, ascending.
    static std::vector<std::int32_t> NormalizeLevelList(const std::vector<std::int32_t>& levels);

    bool operator==(const BattlePassSeasonSaveData&) const = default;

    static constexpr auto Fields() {
        using Engine::Field;
        using Self = BattlePassSeasonSaveData;
        return Engine::RecordFields(Field("seasonId", &Self::seasonId), Field("totalXp", &Self::totalXp),
                                    Field("advancedUnlocked", &Self::advancedUnlocked),
                                    Field("basicClaimedLevels", &Self::basicClaimedLevels),
                                    Field("advancedClaimedLevels", &Self::advancedClaimedLevels),
                                    Field("basicRepeatClaims", &Self::basicRepeatClaims),
                                    Field("advancedRepeatClaims", &Self::advancedRepeatClaims));
    }
};

}  // namespace Velmo::Save
