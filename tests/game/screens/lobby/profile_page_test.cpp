// The profile page: the attribute sums, the upgrade buttons and their refusals, and the rank line.

#include "game/screens/lobby/profile_page.h"

#include <gtest/gtest.h>

#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using ProfilePageTest = LobbyFixture;

// Signs in a player from a prepared save, opens the profile page in the lobby and reads it back
// through its texts and button captions. The plain test of the sum text fixes its exact wording,
// and the page test then builds its expected lines with that same function. In each page test the
// save is filled before Player(save), and the lobby comes after the player.
TEST(ProfileAttributeSum, ShowsEveryTermThatGoesIntoTheTotal) {
    EXPECT_EQ(AttributeSumText(40, 2, 5, 47), "40 base  +  2 bônus  +  5 transcendência  =  47");
    // A transcendence of 0 drops its whole term from the line.
    EXPECT_EQ(AttributeSumText(40, 2, 0, 42), "40 base  +  2 bônus  =  42");
}

TEST_F(ProfilePageTest, AnUpgradeSpendsAFragmentAndTheLineAddsUpWithTranscendence) {
    Save::PlayerSaveData save = AccountDocument();
    save.skillFragments = 1;
    save.transcendenceSkills = {{"dodge", 5}};
    Player::PlayerData& player = Player(save);
    Lobby();
    lobby->OpenPage(LobbyPage::Profile);
    // Taken from the hero, so the sums below hold whatever dodge the hero is defined with.
    const std::int32_t base = hero.Dodge();
    EXPECT_TRUE(PageShows(AttributeSumText(base, 0, 5, base + 5)));

    Click(*PageButton("+1 ESQUIVA  •  1 FRAGMENTO"));
    EXPECT_EQ(player.SkillFragments(), 0);
    // One bought point joins the 5 from transcendence, so the total is base + 6 while the base
    // term stays as it was.
    EXPECT_EQ(player.DodgeAttribute(), base + 6);
    EXPECT_TRUE(PageShows(AttributeSumText(base, 1, 5, base + 6)));
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
    // Without fragments both buttons still offer the upgrade, but neither can be pressed.
    EXPECT_FALSE(PageButton("+1 ESQUIVA  •  1 FRAGMENTO")->IsEnabled());
    EXPECT_FALSE(PageButton("+1 CONTRA  •  1 FRAGMENTO")->IsEnabled());
}

TEST_F(ProfilePageTest, AnAttributeAtTheCapShowsTheLimitOnADisabledButton) {
    Save::PlayerSaveData save = AccountDocument();
    save.skillFragments = 3;
    Save::CharacterSkillUpgradeSaveData upgrade;
    upgrade.characterId = hero.classId;
    // The bonus alone equals the default cap, and there are 3 fragments to spend, so only the cap
    // can refuse the upgrade.
    upgrade.dodgeBonus = Player::PlayerData::DefaultSkillAttributeCap;
    save.characterSkillUpgrades = {upgrade};
    const std::int32_t cap = Player(save).SkillAttributeCap();
    Lobby();
    lobby->OpenPage(LobbyPage::Profile);
    Engine::Button* limit = PageButton("LIMITE " + std::to_string(cap));
    ASSERT_NE(limit, nullptr);
    EXPECT_FALSE(limit->IsEnabled());
    // The cap counts per attribute: dodge is full, yet the other upgrade stays open.
    EXPECT_TRUE(PageButton("+1 CONTRA  •  1 FRAGMENTO")->IsEnabled());
}

TEST_F(ProfilePageTest, TheRankCardCountsTheLevelsToTheNextRank) {
    Player::PlayerData& player = Player();
    Lobby();
    lobby->OpenPage(LobbyPage::Profile);
    const std::int32_t next = player.GetNextPlayerRankLevel();
    ASSERT_GT(next, player.PlayerLevel());
    EXPECT_TRUE(PageShows("Nível " + std::to_string(player.PlayerLevel()) + "  •  próxima patente no nível " +
                          std::to_string(next) + "  •  faltam " +
                          std::to_string(next - player.PlayerLevel()) + " níveis"));
    EXPECT_TRUE(PageShows("Tempo de jogo"));
}

}  // namespace
}  // namespace Velmo::UI::Testing
