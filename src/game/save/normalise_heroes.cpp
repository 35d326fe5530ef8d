#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/save/normalise_steps.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save::Normalise {

void HeroUpgrades(PlayerSaveData& save) {
    if (IsMergedById(save.characterSkillUpgrades, &CharacterSkillUpgradeSaveData::characterId)) {
        // Nothing to merge; the bonuses are still raised to 0, as a record built from them would be.
        for (CharacterSkillUpgradeSaveData& entry : save.characterSkillUpgrades) {
            RaiseTo(entry.dodgeBonus, 0);
            RaiseTo(entry.counterAttackBonus, 0);
        }
        return;
    }
    // One entry per hero, each bonus the largest bought under any duplicate.
    std::vector<CharacterSkillUpgradeSaveData> merged;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (const CharacterSkillUpgradeSaveData& entry : save.characterSkillUpgrades) {
        std::string id = NormalizeId(entry.characterId);
        if (id.empty()) continue;
        const auto [found, added] = indexOf.try_emplace(id, merged.size());
        if (added) {
            merged.emplace_back(std::move(id), entry.dodgeBonus, entry.counterAttackBonus);
            continue;
        }
        CharacterSkillUpgradeSaveData& kept = merged[found->second];
        kept.dodgeBonus = std::max(kept.dodgeBonus, entry.dodgeBonus);
        kept.counterAttackBonus = std::max(kept.counterAttackBonus, entry.counterAttackBonus);
    }
    SortByOrdinal(merged, &CharacterSkillUpgradeSaveData::characterId);
    save.characterSkillUpgrades = std::move(merged);
}

void Heroes(PlayerSaveData& save) {
    std::vector<std::string> owned;
    std::unordered_set<std::string> ownedKeys;
    const auto own = [&](const std::string& id) {
        if (!id.empty() && ownedKeys.insert(CaseFoldKey(id)).second) owned.push_back(id);
    };
    for (const std::string& entry : save.ownedCharacterIds) own(NormalizeId(entry));

    save.classId = NormalizeId(save.classId);
    save.activeCharacterId = NormalizeId(save.activeCharacterId);
    own(save.classId);
    if (save.activeCharacterId.empty()) save.activeCharacterId = save.classId;
    own(save.activeCharacterId);
    save.ownedCharacterIds = std::move(owned);

    // The active hero is the selected class; without one, whether a hero was chosen stays as read.
    if (!save.activeCharacterId.empty()) {
        save.classId = save.activeCharacterId;
        save.characterCreated = true;
    }
}

}  // namespace Velmo::Save::Normalise
