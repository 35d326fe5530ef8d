/*
 * Checks which rank title a loaded player shows for a level and at which level the next rank
 * starts. Each check puts the level into an account document, loads it with or without a
 * designer's rank table, and queries the resulting player. Without a table the built-in ranks
 * answer; with one, both sources are combined by level.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/definitions/player_rank_definition.h"
#include "game/player/player_data.h"
#include "player_fixture.h"

namespace Velmo::Player {
namespace {

class PlayerRanksTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("a1b2-ranks", "Fabi");
    }

    PlayerData& AtLevel(std::int32_t level, const RPG::PlayerRankDefinition* ranks = nullptr) {
        Save::PlayerSaveData save = AccountDocument();
        save.playerLevel = level;
        return Load(save, {.playerRankDefinition = ranks});
    }
};

TEST_F(PlayerRanksTest, TheBuiltInTableNamesTheRankAndTheNextStep) {
    struct Case {
        std::int32_t level;
        std::string rank;
        std::int32_t next;
    };
    // Levels sit on both sides of a threshold: 9 still waits for 10, while 10 already waits for
    // 25. A next level of 0 means the top rank is reached.
    const Case cases[] = {{1, "DESPERTO I", 10},        {9, "DESPERTO I", 10}, {10, "DESPERTO II", 25},
                          {999, "ALÉM DA FENDA", 1000}, {1000, "KORVANTE", 0}, {5000, "KORVANTE", 0}};
    for (const Case& c : cases) {
        PlayerData& player = AtLevel(c.level);
        EXPECT_EQ(player.GetCurrentPlayerRank().DisplayName(), c.rank) << c.level;
        EXPECT_EQ(player.GetNextPlayerRankLevel(), c.next) << c.level;
    }
    EXPECT_EQ(AtLevel(1).GetPlayerRankForLevel(-3).DisplayName(), "DESPERTO I");
}

TEST_F(PlayerRanksTest, TheDesignersRanksHoldWhereTheyReachAndTheBuiltInOnesBeyond) {
    RPG::PlayerRankDefinition ranks;
    ranks.tiers = {RPG::PlayerRankDefinition::Tier(5, "NOVATO", "N", {}),
                   RPG::PlayerRankDefinition::Tier(200, "MESTRE", "M", {})};
    EXPECT_EQ(AtLevel(3, &ranks).GetCurrentPlayerRank().DisplayName(), "DESPERTO I");
    // Level 250 is past the last designer tier, 200, so the next step, 300, comes from the
    // built-in table.
    PlayerData& player = AtLevel(250, &ranks);
    EXPECT_EQ(player.GetCurrentPlayerRank().DisplayName(), "MESTRE");
    EXPECT_EQ(player.GetNextPlayerRankLevel(), 300);
    EXPECT_EQ(player.RankDefinition(), &ranks);
}

}  // namespace
}  // namespace Velmo::Player
