#pragma once

// One prize of the slot machine's pool: a reward, its weight in the draw and whether winning it is a
// jackpot. Entries whose reward is not configured take no part in weights, draws or odds.

#include "engine/core/record_fields.h"
#include "game/definitions/meta_reward.h"

namespace Velmo::RPG {

struct SlotRewardEntry {
    MetaReward reward;
    float weight = 1.0f;
    bool jackpot = false;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("reward", &SlotRewardEntry::reward),
                                    Engine::Field("weight", &SlotRewardEntry::weight),
                                    Engine::Field("jackpot", &SlotRewardEntry::jackpot));
    }

    const MetaReward& Reward() const { return reward; }
    // At least 0.0001, so every configured entry can be drawn; NaN reads as 0.0001 too.
    float Weight() const { return weight >= 0.0001f ? weight : 0.0001f; }
    bool Jackpot() const { return jackpot; }
    bool IsConfigured() const;
    // Configured and paying soul essence: the kind the pity rule guarantees.
    bool IsSoulEssence() const;
};

}  // namespace Velmo::RPG
