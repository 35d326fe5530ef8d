#include "game/definitions/meta_reward.h"

#include <algorithm>
#include <limits>

#include "engine/core/numbers.h"
#include "engine/core/text.h"

namespace Velmo::RPG {

std::int32_t MetaReward::Amount() const { return std::max(1, amount); }

bool MetaReward::IsConfigured() const {
    switch (rewardType) {
        case MetaRewardType::None:
            return false;
        case MetaRewardType::Item:
            return Item() != nullptr && !Engine::IsBlank(Item()->itemId);
        case MetaRewardType::Hero:
            return Hero() != nullptr && !Engine::IsBlank(Hero()->classId);
        default:
            return true;
    }
}

std::string MetaReward::GetDisplayName() const {
    if (!Engine::IsBlank(displayNameOverride)) return Engine::Trim(displayNameOverride);
    switch (rewardType) {
        case MetaRewardType::Gold:
            return "Ouro";
        case MetaRewardType::Item:
            return Item() != nullptr && !Engine::IsBlank(Item()->displayName) ? Item()->displayName : "Item";
        case MetaRewardType::BattlePoints:
            return "Pontos de Batalha";
        case MetaRewardType::SlotTicket:
            return "Ticket de Slots";
        case MetaRewardType::SoulEssence:
            return "Essência de Alma";
        case MetaRewardType::SkillFragment:
            return "Fragmento de Habilidade";
        case MetaRewardType::PlayerExperience:
            return "XP de Nível";
        case MetaRewardType::BattlePassExperience:
            return "XP do Passe";
        case MetaRewardType::MissionExperience:
            return "XP de Missão";
        case MetaRewardType::Hero:
            return Hero() != nullptr ? Hero()->className : "Herói";
        case MetaRewardType::None:
            break;
    }
    return "Recompensa";
}

std::string MetaReward::GetDisplayText(std::int32_t multiplier) const {
    const std::int64_t product =
        static_cast<std::int64_t>(Amount()) * static_cast<std::int64_t>(std::max(1, multiplier));
    const std::string n =
        std::to_string(std::clamp<std::int64_t>(product, 1, std::numeric_limits<std::int32_t>::max()));
    switch (rewardType) {
        case MetaRewardType::Gold:
            return n + " Ouro";
        case MetaRewardType::BattlePoints:
            return n + " PB";
        case MetaRewardType::PlayerExperience:
            return n + " XP de Nível";
        case MetaRewardType::BattlePassExperience:
            return n + " XP do Passe";
        case MetaRewardType::MissionExperience:
            return n + " XP de Missão";
        case MetaRewardType::Hero:
            return GetDisplayName();
        default:
            return GetDisplayName() + " x" + n;
    }
}

void CheckMetaReward(const MetaReward& reward, DefinitionIssues& issues,
                     const DefinitionIssues::Place& where) {
    if (reward.rewardType == MetaRewardType::None)
        issues.Add(where.At("rewardType"), "a reward needs a type");
    issues.InRange(where.At("amount"), reward.amount, 1, std::numeric_limits<std::int32_t>::max());
    if (reward.rewardType == MetaRewardType::Item && reward.item.Id().empty()) {
        issues.Add(where.At("item"), "an item reward needs an item");
    }
    if (reward.rewardType == MetaRewardType::Hero && reward.hero.Id().empty()) {
        issues.Add(where.At("hero"), "a hero reward needs a hero");
    }
}

}  // namespace Velmo::RPG
