#pragma once

// A battle-pass season: its id and names, the experience curve's base, the reward tiers with a free and a
// premium track, and the rewards every level past the last tier repeats. The player's progress per season
// lives in the player state, which asks this definition for levels: the curve is built once per base and
// shared (see BattlePassCurve), so those questions are cheap however often a kill asks them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/definitions/battle_pass_curve.h"
#include "game/definitions/meta_reward.h"
#include "game/definitions/reward_bundle.h"

namespace Velmo::RPG {

// The rewards of one pass level, free (basic) and premium (advanced).
struct BattlePassTier {
    std::int32_t level = 1;
    RewardBundle basicRewards;
    RewardBundle advancedRewards;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("level", &BattlePassTier::level),
                                    Engine::Field("basicRewards", &BattlePassTier::basicRewards),
                                    Engine::Field("advancedRewards", &BattlePassTier::advancedRewards));
    }

    std::int32_t Level() const { return level < 1 ? 1 : level; }
    const RewardBundle& BasicRewards() const { return basicRewards; }
    const RewardBundle& AdvancedRewards() const { return advancedRewards; }
};

// An entry of the designers' reward generator, which fills tiers in the editor; the game never reads it.
struct BattlePassRewardOption {
    MetaReward reward;
    std::int32_t weight = 10;
    std::int32_t minimumAmount = 1;
    std::int32_t maximumAmount = 1;

    static constexpr auto Fields() {
        using O = BattlePassRewardOption;
        return Engine::RecordFields(Engine::Field("reward", &O::reward), Engine::Field("weight", &O::weight),
                                    Engine::Field("minimumAmount", &O::minimumAmount),
                                    Engine::Field("maximumAmount", &O::maximumAmount));
    }
};

struct BattlePassDefinition {
    std::string seasonId = "season_001";
    std::string displayName = "TEMPORADA I";
    std::string description = "Recompensas obtidas ao explorar as Fendas.";
    std::int32_t xpPerLevel = 1000;
    std::vector<BattlePassTier> tiers;
    RewardBundle repeatingBasicRewards;
    RewardBundle repeatingAdvancedRewards;
    // The editor's reward generator; kept so content files may carry it.
    std::int32_t generatorLevelCount = 50;
    std::int32_t generatorStartLevel = 1;
    std::int32_t generatorBasicRewardsPerLevel = 1;
    std::int32_t generatorAdvancedRewardsPerLevel = 1;
    std::vector<BattlePassRewardOption> generatorBasicPool;
    std::vector<BattlePassRewardOption> generatorAdvancedPool;

    static constexpr auto Fields() {
        using D = BattlePassDefinition;
        return Engine::RecordFields(
            Engine::Field("seasonId", &D::seasonId), Engine::Field("displayName", &D::displayName),
            Engine::Field("description", &D::description), Engine::Field("xpPerLevel", &D::xpPerLevel),
            Engine::Field("tiers", &D::tiers),
            Engine::Field("repeatingBasicRewards", &D::repeatingBasicRewards),
            Engine::Field("repeatingAdvancedRewards", &D::repeatingAdvancedRewards),
            Engine::Field("generatorLevelCount", &D::generatorLevelCount),
            Engine::Field("generatorStartLevel", &D::generatorStartLevel),
            Engine::Field("generatorBasicRewardsPerLevel", &D::generatorBasicRewardsPerLevel),
            Engine::Field("generatorAdvancedRewardsPerLevel", &D::generatorAdvancedRewardsPerLevel),
            Engine::Field("generatorBasicPool", &D::generatorBasicPool),
            Engine::Field("generatorAdvancedPool", &D::generatorAdvancedPool));
    }

    // Trimmed and lower-cased; "season_001" when blank.
    std::string SeasonId() const;
    // Trimmed; "PASSE DE BATALHA" when blank.
    std::string DisplayName() const;
    const std::string& Description() const { return description; }
    // At least 1: what level 1 costs, the base of the curve.
    std::int32_t XpPerLevel() const { return xpPerLevel < 1 ? 1 : xpPerLevel; }
    const std::vector<BattlePassTier>& Tiers() const { return tiers; }
    const RewardBundle& RepeatingBasicRewards() const { return repeatingBasicRewards; }
    const RewardBundle& RepeatingAdvancedRewards() const { return repeatingAdvancedRewards; }

    // The highest tier level; 0 without tiers.
    std::int32_t MaxConfiguredLevel() const;
    // The first tier of that level; nullptr for level 0 and below or when none has it.
    const BattlePassTier* GetTier(std::int32_t level) const;

    // The curve of XpPerLevel, built on first use and kept while the base stays the same.
    const BattlePassCurve& Curve() const;
    std::int32_t GetXpRequiredForLevel(std::int32_t level) const { return Curve().XpRequiredForLevel(level); }
    std::int64_t GetTotalXpRequiredForLevel(std::int32_t level) const {
        return Curve().TotalXpRequiredForLevel(level);
    }
    std::int32_t GetUnlockedLevel(std::int64_t totalXp) const { return Curve().UnlockedLevel(totalXp); }
    std::int32_t GetXpIntoCurrentLevel(std::int64_t totalXp) const {
        return Curve().XpIntoCurrentLevel(totalXp);
    }

private:
    // Taken on the first lookup; definitions are read on the main thread only.
    mutable std::shared_ptr<const BattlePassCurve> curve_;
};

// The checks a designer's season must pass: an id and a name, a curve base of at least 1, tiers of distinct
// levels from 1 on that each pay something on one track or the other, valid rewards everywhere, and a
// reward generator whose pools hold non-negative weights and amount ranges that are not upside down.
void CheckBattlePass(const BattlePassDefinition& pass, DefinitionIssues& issues);

}  // namespace Velmo::RPG
