#pragma once

// A list of rewards given together, as a battle-pass tier or a mission pays them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/meta_reward.h"

namespace Velmo::RPG {

struct RewardBundle {
    std::vector<MetaReward> rewards;

    const std::vector<MetaReward>& Rewards() const { return rewards; }
    // True when at least one reward gives something.
    bool IsConfigured() const;
    // The configured rewards' texts joined by "  •  ", or "Sem recompensa".
    std::string GetDisplayText(std::int32_t multiplier = 1) const;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("rewards", &RewardBundle::rewards));
    }
};

void CheckRewardBundle(const RewardBundle& bundle, DefinitionIssues& issues,
                       const DefinitionIssues::Place& where);

}  // namespace Velmo::RPG
