// Whatever document an account brings, the state it loads into writes a document that loads back into the
// same state: load, save, load, save gives the same document twice, and no balance reads negative.

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "game/player/player_data.h"
#include "player_fixture.h"
#include "random_document.h"

namespace Velmo::Player {
namespace {

using Save::PlayerSaveData;

class PlayerRoundTripTest : public Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SignIn("4f1c9a7e-player", "Aline");
    }

    // A random document made loadable: created, named.
    PlayerSaveData Document(std::mt19937_64& random, bool extreme) {
        PlayerSaveData save = Save::Testing::RandomDocument(random, extreme);
        save.accountCreated = true;
        if (Engine::IsBlank(save.playerName) || !Engine::IsValidUtf8(save.playerName))
            save.playerName = "Aline";
        return save;
    }
};

void ExpectNoNegativeBalance(const PlayerData& player) {
    EXPECT_GE(player.PlayerLevel(), 1);
    EXPECT_GE(player.PlayerExperience(), 0);
    EXPECT_GE(player.Gold(), 0);
    EXPECT_GE(player.BaseMaxHealth(), 1);
    EXPECT_GE(player.SkillFragments(), 0);
    EXPECT_GE(player.TotalPlayTimeSeconds(), 0.0);
    for (const auto& stack : player.Inventory()) EXPECT_GT(stack.quantity, 0);
    EXPECT_GE(player.Statistics().totalDamageDealt, 0);
    EXPECT_GE(player.Statistics().runsStarted, 0);
}

void ExpectNoNegativeBalance(const PlayerSaveData& save) {
    for (const std::int32_t value : {save.gold, save.playerExperience, save.battlePoints, save.slotTickets,
                                     save.soulEssence, save.skillFragments, save.d4Count, save.d20Count,
                                     save.guaranteedDamage, save.runsStarted, save.deaths, save.potionsUsed})
        EXPECT_GE(value, 0);
    EXPECT_GE(save.totalDamageDealt, 0);
    EXPECT_GE(save.goldEarned, 0);
    EXPECT_TRUE(std::isfinite(save.totalPlayTimeSeconds));
    EXPECT_GE(save.totalPlayTimeSeconds, 0.0f);
    for (const auto& stack : save.inventory) EXPECT_GT(stack.quantity, 0);
}

TEST_F(PlayerRoundTripTest, RandomAndExtremeDocumentsSurviveLoadSaveLoad) {
    std::mt19937_64 random(20261229);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const PlayerSaveData source = Document(random, i % 3 == 0);

        PlayerData& first = Load(source);
        ASSERT_TRUE(first.AccountLoaded());
        ExpectNoNegativeBalance(first);
        const PlayerSaveData once = Saved(first);
        EXPECT_TRUE(Save::Testing::NormalisationProblems(once).empty());
        ExpectNoNegativeBalance(once);

        PlayerData& second = Load(once);
        ExpectNoNegativeBalance(second);
        const PlayerSaveData twice = Saved(second);
        EXPECT_TRUE(Save::Testing::SameDocument(once, twice));
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace Velmo::Player
