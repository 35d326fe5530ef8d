/*
 * Checks how a player level is turned into a rank and into the level where the next rank begins.
 * Lookups use the tiers of a definition when it has fitting ones and otherwise the built-in table,
 * and the two answers fall back separately. The remaining tests cover how a single tier fills in
 * blank texts and how a definition is read from JSON.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/definitions/player_rank_definition.h"

namespace Velmo::RPG {
namespace {

TEST(BuiltInRanks, HoldEighteenTiersInLevelOrder) {
    const std::vector<PlayerRankTier> tiers = PlayerRankDefinition::BuildFallbackTiers();
    ASSERT_EQ(tiers.size(), 18u);
    // Strictly rising levels mean that no two built-in tiers compete for the same level.
    for (std::size_t i = 1; i < tiers.size(); ++i) EXPECT_LT(tiers[i - 1].minLevel, tiers[i].minLevel);
    EXPECT_EQ(tiers.front().DisplayName(), "DESPERTO I");
    EXPECT_EQ(tiers[6].DisplayName(), "CAÇADOR DA FENDA I");
    EXPECT_EQ(tiers[6].ShortName(), "CF-I");
    EXPECT_EQ(tiers[6].accent, (Engine::Color{0.36f, 0.66f, 1.0f, 1.0f}));
    EXPECT_EQ(tiers.back().DisplayName(), "KORVANTE");
    EXPECT_EQ(tiers.back().ShortName(), "VE");
    EXPECT_EQ(tiers.back().accent, (Engine::Color{1.0f, 0.90f, 0.45f, 1.0f}));
    for (const PlayerRankTier& tier : tiers) EXPECT_TRUE(tier.icon.Empty());
}

// The rank is the tier with the highest minimum not above the level, and the next level is the
// first minimum beyond it. The pairs 49/50, 299/300 and 999/1000 stand on both sides of a
// threshold. Levels below 1 land in the first tier, and 0 means there is no further rank.
TEST(BuiltInRanks, LookupsByLevel) {
    const struct {
        std::int32_t level;
        const char* rank;
        std::int32_t next;
    } cases[] = {
        {std::numeric_limits<std::int32_t>::min(), "DESPERTO I", 10},
        {-5, "DESPERTO I", 10},
        {0, "DESPERTO I", 10},
        {1, "DESPERTO I", 10},
        {9, "DESPERTO I", 10},
        {10, "DESPERTO II", 25},
        {49, "DESPERTO III", 50},
        {50, "EXPLORADOR I", 75},
        {299, "CAÇADOR DA FENDA III", 300},
        {300, "VETERANO DA FENDA", 400},
        {949, "SEMIDEUS", 950},
        {999, "ALÉM DA FENDA", 1000},
        {1000, "KORVANTE", 0},
        {std::numeric_limits<std::int32_t>::max(), "KORVANTE", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPlayerRankForLevel(nullptr, c.level).DisplayName(), c.rank) << c.level;
        EXPECT_EQ(GetNextPlayerRankLevel(nullptr, c.level), c.next) << c.level;
    }
    // Here the end of the table is an empty optional, where the level lookup reports 0.
    EXPECT_FALSE(PlayerRankDefinition::GetFallbackNextTier(1000).has_value());
}

// Tiers keep the order they are written in, so tests can pass them unsorted or doubled.
PlayerRankDefinition Configured(std::initializer_list<std::pair<std::int32_t, const char*>> tiers) {
    PlayerRankDefinition definition;
    for (const auto& [level, name] : tiers) {
        definition.tiers.push_back(PlayerRankDefinition::Tier(level, name, "", Engine::Color::White()));
    }
    return definition;
}

TEST(ConfiguredRanks, FallBackToTheBuiltInTableWhereNoTierFits) {
    const PlayerRankDefinition late = Configured({{5, "CINCO"}});
    EXPECT_EQ(late.GetTierForLevel(3).DisplayName(), "DESPERTO I");
    EXPECT_EQ(late.GetTierForLevel(5).DisplayName(), "CINCO");
    // Rank and next level come from different tables here: level 3 has the built-in rank, yet the
    // next step is the configured 5 and not the built-in 10.
    EXPECT_EQ(late.GetNextTierLevel(3), 5);

    // Written out of order on purpose: taking the first tier that qualifies, or the last one,
    // would fail for some of these levels.
    const PlayerRankDefinition three = Configured({{200, "DUZENTOS"}, {1, "UM"}, {50, "CINQUENTA"}});
    EXPECT_EQ(three.GetTierForLevel(250).DisplayName(), "DUZENTOS");
    EXPECT_EQ(three.GetNextTierLevel(250), 300);  // past the last written tier, the built-in threshold
    EXPECT_EQ(three.GetNextTierLevel(49), 50);
    EXPECT_EQ(three.GetTierForLevel(120).DisplayName(), "CINQUENTA");
    EXPECT_EQ(three.GetNextTierLevel(2000), 0);

    // A definition without tiers answers like a null one.
    const PlayerRankDefinition empty;
    EXPECT_EQ(GetPlayerRankForLevel(&empty, 60).DisplayName(), "EXPLORADOR I");
    EXPECT_EQ(GetNextPlayerRankLevel(&empty, 60), 75);

    // Tiers at 0 or below never qualify.
    const PlayerRankDefinition broken = Configured({{0, "ZERO"}, {-3, "NEGATIVO"}});
    EXPECT_EQ(broken.GetTierForLevel(1).DisplayName(), "DESPERTO I");
}

// Both tiers qualify at 15 with the same minimum, so a later tier must be strictly higher to
// replace the one already found.
TEST(ConfiguredRanks, TheFirstOfEqualLevelsWins) {
    const PlayerRankDefinition twins = Configured({{10, "PRIMEIRO"}, {10, "SEGUNDO"}});
    EXPECT_EQ(twins.GetTierForLevel(15).DisplayName(), "PRIMEIRO");
}

TEST(RankTier, BlankTextsFallBack) {
    PlayerRankTier tier;
    // A new record already holds the first rank's texts, so the fallbacks show only after the
    // fields are blanked.
    EXPECT_EQ(tier.DisplayName(), "DESPERTO I");
    EXPECT_EQ(tier.accent, (Engine::Color{0.91f, 0.70f, 0.30f, 1.0f}));
    tier.displayName = "  ";
    tier.shortName = " ";
    EXPECT_EQ(tier.DisplayName(), "SEM PATENTE");
    EXPECT_EQ(tier.ShortName(), "SEM PATENTE");
    tier.displayName = " LÍDER ";
    // The short name is still blank and borrows the display name, trimmed.
    EXPECT_EQ(tier.ShortName(), "LÍDER");
}

TEST(RankDefinition, ReadsFromAContentFile) {
    Engine::Result<PlayerRankDefinition> definition = Engine::FromJson<PlayerRankDefinition>(
        R"({"tiers": [{"minLevel": 3, "displayName": "NOVATO", "accent": {"r": 0.5, "g": 0.25, "b": 1.0, "a": 1.0}}]})",
        Engine::ReadOptions{.rejectUnknownKeys = true});
    // Must stop the test on failure, because the value is dereferenced next.
    ASSERT_TRUE(definition.Ok()) << definition.Error();
    const PlayerRankTier tier = definition->GetTierForLevel(4);
    EXPECT_EQ(tier.DisplayName(), "NOVATO");
    // "D-I" is not blank, so the short name does not fall back to "NOVATO".
    EXPECT_EQ(tier.ShortName(), "D-I");  // an absent key keeps the new record's value
    EXPECT_EQ(tier.accent, (Engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace Velmo::RPG
