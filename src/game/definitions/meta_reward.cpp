/*
 * Decides whether a reward is usable from its kind alone and builds the Portuguese text that shows
 * it to the player. Both work from the record's own fields and change nothing.
 */
#include "game/definitions/meta_reward.h"

#include <algorithm>
#include <limits>

#include "engine/core/text.h"

namespace Velmo::RPG {

bool MetaReward::IsConfigured() const {
    // Items and heroes need their definition, which this stand-in does not hold.
    return rewardType != MetaRewardType::None && rewardType != MetaRewardType::Item &&
           rewardType != MetaRewardType::Hero;
}

std::string MetaReward::GetDisplayText(std::int32_t multiplier) const {
    // Multiplied in 64 bits, where two 32-bit factors cannot overflow, then capped: 2000000000
    // times 3 shows as 2147483647. A multiplier below 1 counts as 1.
    const std::int64_t product = std::int64_t{Amount()} * std::max<std::int64_t>(1, multiplier);
    const std::string n =
        std::to_string(std::min<std::int64_t>(product, std::numeric_limits<std::int32_t>::max()));
    // Only the kinds that go through this helper honour displayNameOverride; gold, battle points
    // and the experience kinds ignore it.
    const auto named = [&](const char* name) {
        return (Engine::IsBlank(displayNameOverride) ? std::string(name)
                                                     : Engine::Trim(displayNameOverride)) +
               " x" + n;
    };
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
        case MetaRewardType::SlotTicket:
            return named("Ticket de Slots");
        case MetaRewardType::SoulEssence:
            return named("Essência de Alma");
        case MetaRewardType::SkillFragment:
            return named("Fragmento de Habilidade");
        // Takes in Item, Hero and None, so an item reward without an override reads "Recompensa
        // x1" for an amount of 1.
        default:
            return named("Recompensa");
    }
}

}  // namespace Velmo::RPG
