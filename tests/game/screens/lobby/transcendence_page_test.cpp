// The transcendence page: the D20 sacrifice and its threshold, the skill cards with their states, the
// purchase and its refusals, and the grouping under the five headings.

#include "game/screens/lobby/transcendence_page.h"

#include <gtest/gtest.h>

#include "game/definitions/transcendence_skill_catalog.h"
#include "game/screens/lobby/lobby_kit.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using RPG::TranscendenceSkillCatalog;

// These tests drive the page through a real lobby built on a prepared save. Open must create the
// player before the lobby, because the page draws its numbers from that player. Afterwards a test
// presses buttons and checks three places: the live player, the texts on the page and the saves
// queued in the session. Buy and CardOf look their element up by name on each call, so they find
// the current one after a purchase has rebuilt the page.
class TranscendencePageTest : public LobbyFixture {
protected:
    // Returns the live player, so a test can read its dice, points and levels after a click. The
    // points are written both as the balance and as the total ever earned, even when levels are
    // passed in: Open(1, 6, {{"fixed_damage", 2}}) starts with 6 points to spend and a total of 6.
    Player::PlayerData& Open(std::int32_t d20, std::int32_t points,
                             std::vector<Save::TranscendenceSkillLevelSave> levels = {}) {
        Save::PlayerSaveData save = AccountDocument();
        save.d20Count = d20;
        save.transcendencePoints = points;
        save.totalTranscendencePointsEarned = points;
        save.transcendenceSkills = std::move(levels);
        Player::PlayerData& player = Player(save);
        Lobby();
        lobby->OpenPage(LobbyPage::Transcendence);
        return player;
    }
    Engine::Button& Buy(std::string_view id) {
        return Named<Engine::Button>("transcendence-buy-" + std::string(id));
    }
    // Relies on the buy button being a direct child of its card. The style tests also take the
    // card's first child, so wrapping either one in another element would make them read the wrong
    // style.
    Engine::Element& CardOf(std::string_view id) { return *Buy(id).Parent(); }
    // The layout runs first so that the style reflects the latest click. The result is a reference
    // into the element, so it must be read before the page is rebuilt.
    const Engine::ComputedStyle& StyleOf(Engine::Element& element) {
        panel.UpdateLayout();
        return element.Style();
    }
    std::string Toast() { return TextOf("feedback-label"); }
};

TEST(TranscendenceLevelText, MultipliesTheLevelByTheBonusPerLevel) {
    const RPG::TranscendenceSkill* damage = TranscendenceSkillCatalog::Get("fixed_damage");
    ASSERT_NE(damage, nullptr);
    // The skill gives 100 per level: 3 x 100 = 300. Level 0 still prints a bonus, +0, instead of
    // leaving the part out.
    EXPECT_EQ(TranscendenceLevelText(*damage, 3), "NÍVEL 3 / 100   •   +300 dano");
    EXPECT_EQ(TranscendenceLevelText(*damage, 0), "NÍVEL 0 / 100   •   +0 dano");
}

TEST_F(TranscendencePageTest, TheSacrificeNeedsSixD20AndAlwaysLeavesOne) {
    // Five dice are exactly the price, but paying would leave none, so the button stays disabled.
    Open(5, 0);
    EXPECT_FALSE(Named<Engine::Button>("transcendence-sacrifice-button").IsEnabled());
    EXPECT_TRUE(PageShows("Total conquistado: 0   •   D20 atuais: 5"));
    // The first lobby has to go before Open builds a second player and lobby within the same test.
    DropLobby();

    Player::PlayerData& player = Open(6, 0);
    Engine::Button& sacrifice = Named<Engine::Button>("transcendence-sacrifice-button");
    EXPECT_EQ(sacrifice.Text(), "SACRIFICAR 5D20  →  +1 PONTO");
    ASSERT_TRUE(sacrifice.IsEnabled());
    Click(sacrifice);
    // 6 - 5 = 1 die is left, and the five given up become one point.
    EXPECT_EQ(player.D20Count(), 1);
    EXPECT_EQ(player.TranscendencePoints(), 1);
    EXPECT_EQ(Toast(), "5D20 sacrificados: +1 Ponto Transcendental.");
    // The page came back with the new numbers, and the last D20 cannot go.
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Transcendence);
    EXPECT_TRUE(PageShows("1 PONTOS DISPONÍVEIS"));
    EXPECT_TRUE(PageShows("Total conquistado: 1   •   D20 atuais: 1"));
    // Looked up by name again, since the sacrifice rebuilt the page and the reference taken before
    // the click belongs to the old one.
    EXPECT_FALSE(Named<Engine::Button>("transcendence-sacrifice-button").IsEnabled());
    // The newest queued save must hold both halves of the exchange. With one of them missing,
    // reloading would give back the dice or lose the point.
    EXPECT_EQ(session.queued.back().d20Count, 1);
    EXPECT_EQ(session.queued.back().transcendencePoints, 1);
}

// The costs seen here are 1 at level 0, 5 at level 2 and 7 at level 3. Starting from 6 points, the
// first purchase leaves 6 - 5 = 1, which is too little for the next level of the same skill but
// exactly enough for the first level of another.
TEST_F(TranscendencePageTest, APurchaseSpendsTheNextCostAndLightsTheCard) {
    // Progressive costs: level 2 of a skill with base cost 1 costs 5.
    Player::PlayerData& player = Open(1, 6, {{"fixed_damage", 2}});
    EXPECT_EQ(Buy("fixed_damage").Text(), "APRIMORAR • 5 PT");
    // This skill is still at level 0, so its border and title have the unlit colours. The same two
    // styles are read again after it is bought.
    EXPECT_EQ(StyleOf(CardOf("minimum_roll")).borderColor[0], LobbyKit::CMuted);
    EXPECT_EQ(StyleOf(CardOf("minimum_roll").ChildAt(0)).color, LobbyKit::CIvory);

    Click(Buy("fixed_damage"));
    EXPECT_EQ(player.GetTranscendenceLevel("fixed_damage"), 3);
    EXPECT_EQ(player.TranscendencePoints(), 1);
    EXPECT_EQ(Toast(), "Dano Garantido aprimorado!");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
    EXPECT_TRUE(PageShows("NÍVEL 3 / 100   •   +300 dano"));
    EXPECT_TRUE(PageShows("1 PONTOS DISPONÍVEIS"));
    EXPECT_EQ(session.queued.back().transcendencePoints, 1);

    // The next level costs 7, more than is left; a first level costs 1, which is covered.
    EXPECT_EQ(Buy("fixed_damage").Text(), "APRIMORAR • 7 PT");
    EXPECT_FALSE(Buy("fixed_damage").IsEnabled());
    EXPECT_TRUE(Buy("minimum_roll").IsEnabled());
    Click(Buy("minimum_roll"));
    EXPECT_EQ(StyleOf(CardOf("minimum_roll")).borderColor[0], LobbyKit::CGoldSoft);
    EXPECT_EQ(StyleOf(CardOf("minimum_roll").ChildAt(0)).color, LobbyKit::CGoldSoft);
    EXPECT_TRUE(PageShows("DADO DOMINADO"));
}

TEST_F(TranscendencePageTest, AMasteredSkillIsDoneAndARefusedPurchaseSaysWhy) {
    // The 50 points rule out a lack of funds: this skill is refused because level 1 is already its
    // last.
    Player::PlayerData& player = Open(1, 50, {{"potion_free", 1}});
    EXPECT_EQ(Buy("potion_free").Text(), "DOMINADO");
    EXPECT_FALSE(Buy("potion_free").IsEnabled());

    // The buttons cannot be pressed in these states, but the rule refuses them all the same.
    const std::size_t saves = session.queued.size();
    for (std::string_view id : {"potion_free", "no_such_skill"}) {
        // Calls the rule directly, past the disabled button. An unknown id gets the same message
        // as a mastered skill, and the frame lets the toast appear before it is read.
        PurchaseTranscendenceSkill(*lobby, id);
        Frames(1);
        EXPECT_EQ(Toast(), "Pontos insuficientes ou nível máximo.") << id;
        EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-error")) << id;
    }
    EXPECT_EQ(player.TranscendencePoints(), 50);
    EXPECT_EQ(session.queued.size(), saves);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Transcendence);
}

TEST_F(TranscendencePageTest, EverySkillIsListedOnceUnderItsOwnHeadingInCatalogueOrder) {
    Open(1, 0);
    // The expected list is built from the catalogue itself, heading by heading, so adding a skill
    // needs no change here. Comparing whole lists catches a wrong order, a missing skill and a
    // duplicate alike.
    std::vector<std::string> expected;
    for (std::string_view category : TranscendenceSkillCatalog::kCategories) {
        expected.push_back("◆ " + std::string(category));
        for (const RPG::TranscendenceSkill& skill : TranscendenceSkillCatalog::All()) {
            if (skill.Category() == category) expected.push_back("transcendence-buy-" + skill.Id());
        }
    }
    std::vector<std::string> shown;
    // Collects headings and buy buttons in one walk, which keeps their order relative to each
    // other. Headings are known by their "◆ " prefix, so another label starting that way would
    // count as one.
    Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
        if (e.Name().starts_with("transcendence-buy-")) shown.push_back(e.Name());
        auto* label = dynamic_cast<Engine::Label*>(&e);
        if (label != nullptr && label->Text().starts_with("◆ ")) shown.push_back(label->Text());
    });
    EXPECT_EQ(shown, expected);
    // Catches what the comparison above cannot: a skill whose category is not among the five would
    // be left out of the expected list too, and both lists would agree without it.
    EXPECT_EQ(shown.size(), 5u + TranscendenceSkillCatalog::All().size());
}

TEST_F(TranscendencePageTest, WithoutAPlayerOnlyTheHeadingIsShown) {
    // The lobby is built without creating a player first, which is what leaves lobby->Player()
    // null.
    Lobby();
    ASSERT_EQ(lobby->Player(), nullptr);
    lobby->OpenPage(LobbyPage::Transcendence);
    EXPECT_EQ(TextOf("modal-title"), "ÁRVORE TRANSCENDENTAL");
    EXPECT_EQ(TextOf("modal-subtitle"),
              "Cada 5D20 sacrificados concede 1 Ponto Transcendental. Poder permanente da conta.");
    EXPECT_TRUE(PageTexts().empty());
}

}  // namespace
}  // namespace Velmo::UI::Testing
