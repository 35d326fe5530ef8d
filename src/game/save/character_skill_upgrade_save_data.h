#pragma once

// Attribute points bought for one hero, kept per hero id in the save document.

#include <cstdint>
#include <string>

#include "engine/core/record_fields.h"

namespace Velmo::Save {

struct CharacterSkillUpgradeSaveData {
    std::string characterId;
    std::int32_t dodgeBonus = 0;
    std::int32_t counterAttackBonus = 0;

    CharacterSkillUpgradeSaveData() = default;
    // Both bonuses are raised to at least 0.
    CharacterSkillUpgradeSaveData(std::string characterId, std::int32_t dodgeBonus,
                                  std::int32_t counterAttackBonus);

    // A new record built by the constructor from this one's values, so its bonuses are never negative.
    CharacterSkillUpgradeSaveData Clone() const;

    bool operator==(const CharacterSkillUpgradeSaveData&) const = default;

    static constexpr auto Fields() {
        using Engine::Field;
        using Self = CharacterSkillUpgradeSaveData;
        return Engine::RecordFields(Field("characterId", &Self::characterId),
                                    Field("dodgeBonus", &Self::dodgeBonus),
                                    Field("counterAttackBonus", &Self::counterAttackBonus));
    }
};

}  // namespace Velmo::Save
