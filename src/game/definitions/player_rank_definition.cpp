/*
 * Finds the rank tier for a player level, and the level where the next one starts, from a written
 * list or from a built-in table. The built-in table is ascending, so its searches stop at the
 * first tier above the level; a written list may be in any order and is scanned whole. A written
 * lookup that finds nothing falls back to the built-in search, and the free functions go straight
 * there when the definition is null. CheckPlayerRanks only reports, so the lookups must also cope
 * with lists that fail it.
 */
#include "game/definitions/player_rank_definition.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Velmo::RPG {

namespace {

// Built on the first call and shared by reference from then on. Rows must stay in ascending
// minLevel order and begin at level 1, because the fallback searches stop early and take the first
// row as their starting answer.
const std::vector<PlayerRankTier>& BuiltInTiers() {
    using R = PlayerRankDefinition;
    static const std::vector<PlayerRankTier> tiers = {
        R::Tier(1, "DESPERTO I", "D-I", {0.62f, 0.64f, 0.70f, 1.0f}),
        R::Tier(10, "DESPERTO II", "D-II", {0.67f, 0.69f, 0.76f, 1.0f}),
        R::Tier(25, "DESPERTO III", "D-III", {0.74f, 0.76f, 0.84f, 1.0f}),
        R::Tier(50, "EXPLORADOR I", "E-I", {0.36f, 0.78f, 0.52f, 1.0f}),
        R::Tier(75, "EXPLORADOR II", "E-II", {0.32f, 0.84f, 0.58f, 1.0f}),
        R::Tier(100, "EXPLORADOR III", "E-III", {0.28f, 0.90f, 0.64f, 1.0f}),
        R::Tier(150, "CAÇADOR DA FENDA I", "CF-I", {0.36f, 0.66f, 1.0f, 1.0f}),
        R::Tier(200, "CAÇADOR DA FENDA II", "CF-II", {0.32f, 0.58f, 1.0f, 1.0f}),
        R::Tier(250, "CAÇADOR DA FENDA III", "CF-III", {0.28f, 0.50f, 1.0f, 1.0f}),
        R::Tier(300, "VETERANO DA FENDA", "VF", {0.66f, 0.42f, 0.98f, 1.0f}),
        R::Tier(400, "CONQUISTADOR", "CONQ", {0.76f, 0.34f, 0.98f, 1.0f}),
        R::Tier(500, "TRANSCENDENTE", "TRANS", {0.90f, 0.30f, 0.88f, 1.0f}),
        R::Tier(600, "ARAUTO", "AR", {1.0f, 0.40f, 0.58f, 1.0f}),
        R::Tier(700, "SOBERANO", "SOB", {1.0f, 0.52f, 0.34f, 1.0f}),
        R::Tier(800, "LENDA DE QUELMAR", "LENDA", {1.0f, 0.66f, 0.24f, 1.0f}),
        R::Tier(900, "SEMIDEUS", "SD", {1.0f, 0.76f, 0.30f, 1.0f}),
        R::Tier(950, "ALÉM DA FENDA", "AF", {0.88f, 0.78f, 1.0f, 1.0f}),
        R::Tier(1000, "KORVANTE", "VE", {1.0f, 0.90f, 0.45f, 1.0f}),
    };
    return tiers;
}

std::int32_t AtLeastOne(std::int32_t level) { return level < 1 ? 1 : level; }

}  // namespace

PlayerRankTier PlayerRankDefinition::Tier(std::int32_t minLevel, std::string name, std::string shortName,
                                          Engine::Color accent) {
    // The icon is not a parameter, so a tier made here keeps the default one.
    PlayerRankTier tier;
    tier.minLevel = minLevel;
    tier.displayName = std::move(name);
    tier.shortName = std::move(shortName);
    tier.accent = accent;
    return tier;
}

// Hands out a copy of the whole table, so a caller can change it without touching the shared rows.
std::vector<PlayerRankTier> PlayerRankDefinition::BuildFallbackTiers() { return BuiltInTiers(); }

PlayerRankTier PlayerRankDefinition::GetFallbackTierForLevel(std::int32_t level) {
    level = AtLeastOne(level);
    const std::vector<PlayerRankTier>& table = BuiltInTiers();
    // The first row starts at level 1 and the level is now at least 1, so there is a row to return
    // for every input.
    const PlayerRankTier* found = &table.front();
    for (const PlayerRankTier& tier : table) {
        // The last row passed before the break is the answer: level 60 passes 1, 10, 25 and 50,
        // stops at 75 and yields the tier from 50.
        if (tier.minLevel > level) break;
        found = &tier;
    }
    return *found;
}

std::optional<PlayerRankTier> PlayerRankDefinition::GetFallbackNextTier(std::int32_t level) {
    level = AtLeastOne(level);
    for (const PlayerRankTier& tier : BuiltInTiers()) {
        // Strictly above, so a player exactly at level 10 is pointed to 25; from 1000 on the loop
        // ends without a match.
        if (tier.minLevel > level) return tier;
    }
    return std::nullopt;
}

std::int32_t PlayerRankDefinition::GetFallbackNextLevel(std::int32_t level) {
    const std::optional<PlayerRankTier> next = GetFallbackNextTier(level);
    // 0 cannot be mistaken for a threshold, since the lowest built-in one is 1.
    return next ? next->minLevel : 0;
}

PlayerRankTier PlayerRankDefinition::GetTierForLevel(std::int32_t level) const {
    level = AtLeastOne(level);
    const PlayerRankTier* best = nullptr;
    for (const PlayerRankTier& tier : tiers) {
        // Tiers with a minimum of 0 or less are passed over, not raised to 1. With tiers written
        // as 20, 5, 10, level 12 skips 20, takes 5 and then replaces it with 10.
        if (tier.minLevel <= 0 || tier.minLevel > level) continue;
        if (best == nullptr || tier.minLevel > best->minLevel) best = &tier;
    }
    return best != nullptr ? *best : GetFallbackTierForLevel(level);
}

std::int32_t PlayerRankDefinition::GetNextTierLevel(std::int32_t level) const {
    level = AtLeastOne(level);
    const PlayerRankTier* next = nullptr;
    for (const PlayerRankTier& tier : tiers) {
        // No separate test for a positive minimum is needed, as the level is at least 1 here. The
        // smallest candidate wins wherever it stands in the list.
        if (tier.minLevel > level && (next == nullptr || tier.minLevel < next->minLevel)) next = &tier;
    }
    if (next != nullptr) return next->minLevel;
    // With a written list ending at 30, level 40 finds no written tier above it and gets 50 from
    // the built-in table.
    const std::optional<PlayerRankTier> builtInNext = GetFallbackNextTier(level);
    if (builtInNext && builtInNext->minLevel > GetFallbackTierForLevel(level).minLevel)
        return builtInNext->minLevel;
    return 0;
}

PlayerRankTier GetPlayerRankForLevel(const PlayerRankDefinition* definition, std::int32_t level) {
    return definition != nullptr ? definition->GetTierForLevel(level)
                                 : PlayerRankDefinition::GetFallbackTierForLevel(level);
}

std::int32_t GetNextPlayerRankLevel(const PlayerRankDefinition* definition, std::int32_t level) {
    return definition != nullptr ? definition->GetNextTierLevel(level)
                                 : PlayerRankDefinition::GetFallbackNextLevel(level);
}

void CheckPlayerRanks(const PlayerRankDefinition& ranks, DefinitionIssues& issues) {
    const auto root = DefinitionIssues::Root();
    if (ranks.tiers.empty()) {
        issues.Add(root.At("tiers"),
                   "a rank definition needs tiers; without the file the built-in ranks apply");
    }
    // The highest in-range minimum seen so far; it starts below the lowest permitted level.
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < ranks.tiers.size(); ++i) {
        const PlayerRankTier& tier = ranks.tiers[i];
        const auto where = root.At("tiers").Index(i);
        // The order is judged only for a minimum that passes the range check, so a bad number gets
        // one message and does not disturb the comparison for later tiers.
        if (issues.InRange(where.At("minLevel"), tier.minLevel, 1,
                           std::numeric_limits<std::int32_t>::max())) {
            if (i == 0 && tier.minLevel != 1) {
                issues.Add(where.At("minLevel"), "the first tier must start at level 1");
            } else if (i > 0 && tier.minLevel <= previous) {
                issues.Add(where.At("minLevel"), "not above the previous tier's minimum level");
            }
            // Keeping the maximum stops one low entry from lowering the bar: for 1, 50, 10, 20
            // both 10 and 20 are reported.
            previous = std::max(previous, tier.minLevel);
        }
        issues.NotBlank(where.At("displayName"), tier.displayName);
        const auto accent = where.At("accent");
        issues.InRange(accent.At("r"), tier.accent.r, 0.0f, 1.0f);
        issues.InRange(accent.At("g"), tier.accent.g, 0.0f, 1.0f);
        issues.InRange(accent.At("b"), tier.accent.b, 0.0f, 1.0f);
        issues.InRange(accent.At("a"), tier.accent.a, 0.0f, 1.0f);
    }
}

}  // namespace Velmo::RPG
