#include "game/definitions/battle_pass_definition.h"

#include <algorithm>

#include "game/definitions/definition_text.h"

namespace Velmo::RPG {

std::string BattlePassDefinition::SeasonId() const {
    std::string id = NormalizedId(seasonId);
    return id.empty() ? std::string("season_001") : id;
}

std::string BattlePassDefinition::DisplayName() const { return TrimmedOr(displayName, "PASSE DE BATALHA"); }

std::int32_t BattlePassDefinition::MaxConfiguredLevel() const {
    std::int32_t highest = 0;
    for (const BattlePassTier& tier : tiers) highest = std::max(highest, tier.Level());
    return highest;
}

const BattlePassTier* BattlePassDefinition::GetTier(std::int32_t level) const {
    if (level <= 0) return nullptr;
    const auto found = std::find_if(tiers.begin(), tiers.end(),
                                    [&](const BattlePassTier& tier) { return tier.Level() == level; });
    return found != tiers.end() ? &*found : nullptr;
}

const BattlePassCurve& BattlePassDefinition::Curve() const {
    // The base is a public field that a content file or an edit may change after the curve was taken.
    if (curve_ == nullptr || curve_->BaseXp() != XpPerLevel())
        curve_ = BattlePassCurve::ForBase(XpPerLevel());
    return *curve_;
}

}  // namespace Velmo::RPG
