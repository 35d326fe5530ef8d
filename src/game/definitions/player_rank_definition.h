#pragma once

// The ranks a player earns by level. A designer may write a list of tiers; without one, or below the
// first written tier, the built-in table of 18 ranks from "DESPERTO I" at level 1 to "KORVANTE" at level
// 1000 applies. Tiers are values: lookups hand out copies, and two tiers are the same rank when their
// minimum levels are equal.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"
#include "game/definitions/player_rank_tier.h"

namespace Velmo::RPG {

struct PlayerRankDefinition {
    std::vector<PlayerRankTier> tiers;

    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("tiers", &PlayerRankDefinition::tiers));
    }

    const std::vector<PlayerRankTier>& Tiers() const { return tiers; }

    // Levels below 1 count as 1 in every lookup.

    // The written tier with the greatest minimum level (above 0) not above the level, the first of equals;
    // the built-in tier when none fits.
    PlayerRankTier GetTierForLevel(std::int32_t level) const;
    // The smallest written minimum level above the level; past the last written tier, the built-in
    // table's next threshold. 0 when there is no higher rank.
    std::int32_t GetNextTierLevel(std::int32_t level) const;

    static PlayerRankTier GetFallbackTierForLevel(std::int32_t level);
    static std::optional<PlayerRankTier> GetFallbackNextTier(std::int32_t level);
    // The built-in next tier's minimum level, or 0.
    static std::int32_t GetFallbackNextLevel(std::int32_t level);
    static std::vector<PlayerRankTier> BuildFallbackTiers();
    static PlayerRankTier Tier(std::int32_t minLevel, std::string name, std::string shortName,
                               Engine::Color accent);
};

// The player's rank for a level: the definition's when one is set, else the built-in one. Never none.
PlayerRankTier GetPlayerRankForLevel(const PlayerRankDefinition* definition, std::int32_t level);
// The level at which the next rank starts, or 0 at the top.
std::int32_t GetNextPlayerRankLevel(const PlayerRankDefinition* definition, std::int32_t level);

// The checks a designer's ranks must pass: at least one tier, the first from level 1 (below it the built-in
// ranks would show), minimum levels strictly ascending, a title for each, and accent channels within 0..1.
void CheckPlayerRanks(const PlayerRankDefinition& ranks, DefinitionIssues& issues);

}  // namespace Velmo::RPG
