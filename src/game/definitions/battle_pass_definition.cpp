/*
 * Answers questions about a battle-pass season from its raw, publicly editable fields, and checks
 * those same fields for the content tools. The two halves treat a bad value differently: the
 * readers quietly replace it with a usable one, while CheckBattlePass looks at the stored value
 * and reports it. Experience questions go through Curve(), which holds on to a shared curve and
 * fetches another only when the base has changed.
 */
#include "game/definitions/battle_pass_definition.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game/definitions/definition_text.h"

namespace Velmo::RPG {

std::string BattlePassDefinition::SeasonId() const {
    std::string id = NormalizedId(seasonId);
    return id.empty() ? std::string("season_001") : id;
}

std::string BattlePassDefinition::DisplayName() const { return TrimmedOr(displayName, "PASSE DE BATALHA"); }

// Scans the whole list because tiers need not be sorted. A stored level of 0 or less counts as 1
// through Level(), so 0 comes back only for an empty list.
std::int32_t BattlePassDefinition::MaxConfiguredLevel() const {
    std::int32_t highest = 0;
    for (const BattlePassTier& tier : tiers) highest = std::max(highest, tier.Level());
    return highest;
}

const BattlePassTier* BattlePassDefinition::GetTier(std::int32_t level) const {
    if (level <= 0) return nullptr;
    // Compares the clamped level, so a tier stored with level -3 answers for level 1. The pointer
    // leads into tiers and is good only until that vector changes.
    const auto found = std::find_if(tiers.begin(), tiers.end(),
                                    [&](const BattlePassTier& tier) { return tier.Level() == level; });
    return found != tiers.end() ? &*found : nullptr;
}

// Both sides of the comparison are held to at least 1, so a stored base of 0 or -5 matches the
// curve for 1 and is not fetched again on each call. Don't keep the reference across a change of
// base: the next call replaces curve_, which may have been its last owner.
const BattlePassCurve& BattlePassDefinition::Curve() const {
    // The base is a public field that a content file or an edit may change after the curve was taken.
    if (curve_ == nullptr || curve_->BaseXp() != XpPerLevel())
        curve_ = BattlePassCurve::ForBase(XpPerLevel());
    return *curve_;
}

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

void CheckGeneratorPool(const std::vector<BattlePassRewardOption>& pool, DefinitionIssues& issues,
                        const DefinitionIssues::Place& place) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const BattlePassRewardOption& option = pool[i];
        const auto where = place.Index(i);
        CheckMetaReward(option.reward, issues, where.At("reward"));
        issues.InRange(where.At("weight"), option.weight, 0, kInt32Max);
        const bool least = issues.InRange(where.At("minimumAmount"), option.minimumAmount, 1, kInt32Max);
        // The range check stands first so that a bad maximum is reported even when the minimum is
        // bad too. The two are compared only if both are in range: 5 and 3 give one issue, 0 and 0
        // give two range issues and no comparison.
        if (issues.InRange(where.At("maximumAmount"), option.maximumAmount, 1, kInt32Max) && least &&
            option.maximumAmount < option.minimumAmount) {
            issues.Add(where.At("maximumAmount"), "below the minimum amount");
        }
    }
}

}  // namespace

void CheckBattlePass(const BattlePassDefinition& pass, DefinitionIssues& issues) {
    const auto root = DefinitionIssues::Root();
    issues.NotBlank(root.At("seasonId"), pass.seasonId);
    issues.NotBlank(root.At("displayName"), pass.displayName);
    issues.InRange(root.At("xpPerLevel"), pass.xpPerLevel, 1, kInt32Max);
    // Holds only levels that passed the range check, as the insert is skipped otherwise: levels 3,
    // 3, 0, 0 give one duplicate and two range issues.
    std::set<std::int32_t> levels;
    for (std::size_t i = 0; i < pass.tiers.size(); ++i) {
        const BattlePassTier& tier = pass.tiers[i];
        const auto where = root.At("tiers").Index(i);
        // Only the first tier of a level is ever claimed.
        if (issues.InRange(where.At("level"), tier.level, 1, kInt32Max) &&
            !levels.insert(tier.level).second) {
            issues.Add(where.At("level"), "another tier has this level");
        }
        if (tier.basicRewards.rewards.empty() && tier.advancedRewards.rewards.empty()) {
            issues.Add(where, "a tier needs a reward on one track or the other");
        }
        CheckRewardBundle(tier.basicRewards, issues, where.At("basicRewards"));
        CheckRewardBundle(tier.advancedRewards, issues, where.At("advancedRewards"));
    }
    CheckRewardBundle(pass.repeatingBasicRewards, issues, root.At("repeatingBasicRewards"));
    CheckRewardBundle(pass.repeatingAdvancedRewards, issues, root.At("repeatingAdvancedRewards"));
    issues.InRange(root.At("generatorLevelCount"), pass.generatorLevelCount, 1, kInt32Max);
    issues.InRange(root.At("generatorStartLevel"), pass.generatorStartLevel, 1, kInt32Max);
    issues.InRange(root.At("generatorBasicRewardsPerLevel"), pass.generatorBasicRewardsPerLevel, 0,
                   kInt32Max);
    issues.InRange(root.At("generatorAdvancedRewardsPerLevel"), pass.generatorAdvancedRewardsPerLevel, 0,
                   kInt32Max);
    CheckGeneratorPool(pass.generatorBasicPool, issues, root.At("generatorBasicPool"));
    CheckGeneratorPool(pass.generatorAdvancedPool, issues, root.At("generatorAdvancedPool"));
}

}  // namespace Velmo::RPG
