// The battle pass page: its track, the claims and their refusals, the tabs and the batches.

#include "game/screens/lobby/battle_pass_page.h"

#include <gtest/gtest.h>

#include "game/definitions/battle_pass_definition.h"
#include "game/definitions/meta_reward.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

// A bundle holding a single gold reward, so one amount is enough to tell bundles apart.
RPG::RewardBundle Gold(std::int32_t amount) {
    RPG::MetaReward reward;
    reward.rewardType = RPG::MetaRewardType::Gold;
    reward.amount = amount;
    return RPG::RewardBundle{{reward}};
}

class BattlePassPageTest : public LobbyFixture {
protected:
    // A season of gold tiers at these levels, reached up to `level`.
    Player::PlayerData& Season(std::vector<std::int32_t> levels, std::int32_t level) {
        // The first bundle is ten times the level, so tier 3 pays 30, and the second is a flat
        // 100. The balance after a claim therefore tells which tier and which track was paid.
        for (std::int32_t tier : levels) pass.tiers.push_back({tier, Gold(10 * tier), Gold(100)});
        Player::PlayerData& player = Player();
        // The definition and the experience are in place before the lobby is built, so the page's
        // first draw already shows the reached level.
        player.SetActiveBattlePassDefinition(&pass);
        // Level 0 stands for a player without any experience, so none is added.
        if (level > 0)
            player.AddBattlePassExperience(
                static_cast<std::int32_t>(player.GetBattlePassTotalXpForLevel(level)), false);
        Lobby();
        lobby->OpenPage(LobbyPage::BattlePass);
        return player;
    }
    // The levels of the tier rows shown, in order.
    std::vector<std::string> RowLevels() {
        std::vector<std::string> levels;
        // Walks all the content and keeps the tier rows. The level is the second child of a row's
        // first child, so a change in how the page builds its rows must be followed here.
        Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
            if (!e.HasClass("pass-tier-row")) return;
            levels.push_back(static_cast<Engine::TextElement&>(e.ChildAt(0).ChildAt(1)).Text());
        });
        return levels;
    }

    // Given to the player by address, so it belongs to the fixture and not to Season.
    RPG::BattlePassDefinition pass;
};

TEST(BattlePassTrack, OneTierALevelTheFirstAuthoredWinsInLevelOrder) {
    RPG::BattlePassDefinition pass;
    // Level 3 is authored twice, with 1 and 3 gold. The track must hold levels 1, 2 and 3, with
    // the first of the pair at the end.
    pass.tiers = {{3, Gold(1), {}}, {1, Gold(2), {}}, {3, Gold(3), {}}, {2, Gold(4), {}}};
    const auto track = BattlePassPage::TrackOf(pass);
    ASSERT_EQ(track.size(), 3u);
    EXPECT_EQ(track[0]->level, 1);
    EXPECT_EQ(track[1]->level, 2);
    // Compares addresses: the track points into the authored tiers and copies none, so it is only
    // good while that list is unchanged.
    EXPECT_EQ(track[2], &pass.tiers[0]);
}

TEST_F(BattlePassPageTest, WithoutExperienceTheFirstTierIsFeaturedAndTheRestLieAhead) {
    Season({1, 2, 3}, 0);
    EXPECT_FALSE(PageButton("RESGATAR TUDO DISPONÍVEL")->IsEnabled());
    // The opening view lists the featured tier and the ones ahead together; the counts on the two
    // tabs below, 1 and 2, add up to the three rows.
    EXPECT_EQ(RowLevels(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NE(PageButton("DESTAQUE (1)"), nullptr);
    EXPECT_NE(PageButton("FUTURAS (2)"), nullptr);
    // The selected tab is the one that cannot be pressed.
    EXPECT_FALSE(PageButton("DESTAQUE (1)")->IsEnabled());
    // The advanced pass cannot be bought: its buttons name it and stay shut.
    EXPECT_FALSE(PageButton("PASSE AVANÇADO")->IsEnabled());
    // The whole text is compared, so the button for claiming everything does not count as a tier's
    // button.
    for (const std::string& text : PageButtonTexts()) EXPECT_NE(text, "RESGATAR");

    Click(*PageButton("FUTURAS (2)"));
    EXPECT_EQ(lobby->BattlePass().View(), "futuras");
    // The tab keeps to its own group, so the featured tier 1 drops out.
    EXPECT_EQ(RowLevels(), (std::vector<std::string>{"2", "3"}));
}

TEST_F(BattlePassPageTest, ClaimingAReachedTierPaysItRevealsItAndMovesItToCompleted) {
    Player::PlayerData& player = Season({1, 2, 3}, 1);
    // Taken just before the click, so whatever gold the account began with cancels out.
    const std::int64_t gold = player.Gold();
    Click(*PageButton("RESGATAR"));
    EXPECT_TRUE(player.IsBattlePassTierClaimed(1, false));
    // Tier 1 of the basic track pays 10 times 1; the other track's 100 must not be added.
    EXPECT_EQ(player.Gold(), gold + 10);
    EXPECT_TRUE(Shown("reveal-layer"));
    EXPECT_EQ(TextOf("reveal-title"), "RECOMPENSA RESGATADA");
    EXPECT_EQ(TextOf("reveal-subtitle"), "Trilha Básica");
    // The only reached tier has moved over, so one is completed and none is pending.
    EXPECT_NE(PageButton("CONCLUÍDAS (1)"), nullptr);
    EXPECT_NE(PageButton("PENDENTES (0)"), nullptr);
}

TEST_F(BattlePassPageTest, ClaimAllWithNothingLeftIsRefusedWithoutAReveal) {
    // The only tier sits at level 2 and the player is at level 1, so there is nothing to pay and
    // the claim has to answer with an error.
    Player::PlayerData& player = Season({2}, 1);
    Click(*PageButton("RESGATAR TUDO DISPONÍVEL"));
    EXPECT_EQ(TextOf("feedback-label"), "Nenhuma recompensa disponível para resgate.");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-error"));
    EXPECT_FALSE(Shown("reveal-layer"));
    EXPECT_FALSE(player.IsBattlePassTierClaimed(2, false));
}

TEST_F(BattlePassPageTest, ShowMoreOpensTheTabThenGrowsItUpToTheListSize) {
    std::vector<std::int32_t> levels;
    for (std::int32_t level = 1; level <= 20; ++level) levels.push_back(level);
    Season(levels, 0);
    // The featured row and five of the nineteen ahead.
    EXPECT_EQ(RowLevels().size(), 6u);
    Click(*PageButton("MOSTRAR MAIS 10  •  RESTAM 14"));
    EXPECT_EQ(lobby->BattlePass().View(), "futuras");
    // The tab opens with ten rows in all, not ten on top of the five. Of 19 that leaves 9, so the
    // next button offers 9 instead of a full batch.
    EXPECT_EQ(RowLevels().size(), 10u);
    Click(*PageButton("MOSTRAR MAIS 9  •  RESTAM 9"));
    // The count stops at the length of the list and does not run on to 20.
    EXPECT_EQ(lobby->BattlePass().Visible(), 19);
    EXPECT_EQ(RowLevels().size(), 19u);
    EXPECT_EQ(RowLevels().front(), "2");

    // A count of 0 or less still shows one row.
    lobby->BattlePass().SetView("futuras", 0);
    // Opening the page again draws it with the count just set.
    lobby->OpenPage(LobbyPage::BattlePass);
    EXPECT_EQ(RowLevels().size(), 1u);
}

// The lobby's sheet fades what cannot be pressed, except the selected tab, which is lit.
TEST_F(BattlePassPageTest, DisabledButtonsFadeButTheSelectedTabStaysLit) {
    Season({1, 2}, 0);
    // The computed styles compared below are only up to date after a layout pass.
    panel.UpdateLayout();
    Engine::Button* claimAll = PageButton("RESGATAR TUDO DISPONÍVEL");
    Engine::Button* selected = PageButton("DESTAQUE (1)");
    Engine::Button* other = PageButton("FUTURAS (1)");
    ASSERT_TRUE(claimAll && selected && other);
    EXPECT_FALSE(claimAll->IsEnabled());
    EXPECT_FLOAT_EQ(claimAll->Style().opacity, 0.45f);
    EXPECT_FALSE(selected->IsEnabled());
    EXPECT_FLOAT_EQ(selected->Style().opacity, 1.0f);
    EXPECT_FLOAT_EQ(other->Style().opacity, 1.0f);
}

}  // namespace
}  // namespace Velmo::UI::Testing
