/*
 * Joins the configured rewards of a list into one line of text, and sends each reward to its own
 * check with its place in the list.
 */
#include "game/definitions/reward_bundle.h"

#include <algorithm>

namespace Velmo::RPG {

bool RewardBundle::IsConfigured() const {
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const MetaReward& reward) { return reward.IsConfigured(); });
}

std::string RewardBundle::GetDisplayText(std::int32_t multiplier) const {
    std::string text;
    for (const MetaReward& reward : rewards) {
        if (!reward.IsConfigured()) continue;
        // Depends on the text so far, not the index, so skipped rewards leave no stray separator.
        if (!text.empty()) text += "  •  ";
        text += reward.GetDisplayText(multiplier);
    }
    return text.empty() ? "Sem recompensa" : text;
}

void CheckRewardBundle(const RewardBundle& bundle, DefinitionIssues& issues,
                       const DefinitionIssues::Place& where) {
    for (std::size_t i = 0; i < bundle.rewards.size(); ++i) {
        CheckMetaReward(bundle.rewards[i], issues, where.At("rewards").Index(i));
    }
}

}  // namespace Velmo::RPG
