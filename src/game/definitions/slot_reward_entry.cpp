/*
 * Answers both questions from the reward alone, whatever the weight or jackpot flag.
 */
#include "game/definitions/slot_reward_entry.h"

namespace Velmo::RPG {

bool SlotRewardEntry::IsConfigured() const { return reward.IsConfigured(); }

bool SlotRewardEntry::IsSoulEssence() const {
    return IsConfigured() && reward.RewardType() == MetaRewardType::SoulEssence;
}

}  // namespace Velmo::RPG
