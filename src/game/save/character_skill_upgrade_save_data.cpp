/*
 * Builds hero bonus records through one constructor that raises negative bonuses, so Clone can
 * differ from its source: a dodge bonus of -2 written directly is copied as 0.
 */
#include "game/save/character_skill_upgrade_save_data.h"

#include <algorithm>
#include <utility>

namespace Velmo::Save {

CharacterSkillUpgradeSaveData::CharacterSkillUpgradeSaveData(std::string id, std::int32_t dodge,
                                                             std::int32_t counter)
    : characterId(std::move(id)), dodgeBonus(std::max(dodge, 0)), counterAttackBonus(std::max(counter, 0)) {}

CharacterSkillUpgradeSaveData CharacterSkillUpgradeSaveData::Clone() const {
    return CharacterSkillUpgradeSaveData(characterId, dodgeBonus, counterAttackBonus);
}

}  // namespace Velmo::Save
