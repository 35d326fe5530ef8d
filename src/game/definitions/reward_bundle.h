#pragma once

// Stand-in for the reward list record, with only what the mission, pass and slot definitions use. The
// reward records proper replace this file.

#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/meta_reward.h"

namespace Velmo::RPG {

struct RewardBundle {
    std::vector<MetaReward> rewards;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("rewards", &RewardBundle::rewards));
    }

    const std::vector<MetaReward>& Rewards() const { return rewards; }
    bool IsConfigured() const {
        for (const MetaReward& reward : rewards) {
            if (reward.IsConfigured()) return true;
        }
        return false;
    }
};

}  // namespace Velmo::RPG
