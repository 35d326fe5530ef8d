// The hero roster and the summon page: the presentation's choice, making a hero active, the pool's
// chances and the summon's draw, spend and refusals.

#include "game/screens/lobby/hero_pages.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/scripted_random.h"
#include "game/screens/lobby/lobby_kit.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using RPG::CharacterRarity;

// The chance figure with a point for a decimal separator, whatever the device's culture.
std::string Pointed(std::string text) {
    // Replaces every comma, which is enough because a chance has only its decimal separator:
    // "98,04%" becomes "98.04%".
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

class HeroPagesTest : public LobbyFixture {
protected:
    // Heroes outside the summon are made with gacha set to false. Each one is allocated on its
    // own, so the returned reference and the pointers in the roster stay good while the list
    // grows.
    CharacterClassData& AddHero(std::string id, CharacterRarity rarity, bool gacha = true) {
        auto created = std::make_unique<CharacterClassData>();
        created->classId = id;
        created->className = "Herói " + id;
        created->rarity = rarity;
        created->obtainableByGacha = gacha;
        heroes.push_back(std::move(created));
        return *heroes.back();
    }
    // The fixture's knight (owned and active) first, then the heroes added.
    CityRPGMenu& LobbyWithHeroes() {
        CityRPGMenu::Settings settings;
        // The roster is taken from the list at this moment, so heroes must be added before the
        // lobby is built.
        for (const auto& each : heroes) settings.characterRoster.push_back(each.get());
        return Lobby(std::move(settings));
    }
    Player::PlayerData& PlayerWithEssence(std::int32_t essence) {
        // The essence is written into the account document first, so the player is created with
        // it.
        Save::PlayerSaveData save = AccountDocument();
        save.soulEssence = essence;
        return Player(save);
    }
    const Engine::ComputedStyle& StyleOf(std::string_view name) {
        // Without a layout pass the computed style would still be that of the previous state.
        panel.UpdateLayout();
        return Named(name).Style();
    }
    std::string Toast() { return TextOf("feedback-label"); }
    // Refusals and successes share one label; only this class tells them apart.
    bool ToastIsError() { return Named("feedback-toast").HasClass("feedback-error"); }

    std::vector<std::unique_ptr<CharacterClassData>> heroes;
};

TEST(HeroPagesWeights, EachRarityHasItsWeightAndHeroesOutsideTheSummonWeighNothing) {
    CharacterClassData hero;
    // The weight falls as the rarity rises, from 100 down to 2. Numbers outside the known
    // rarities, here 9 and -1, weigh 40, the same as rarity 2.
    const std::pair<int, float> cases[] = {{0, 100.0f}, {1, 70.0f}, {2, 40.0f}, {3, 20.0f},
                                           {4, 8.0f},   {5, 2.0f},  {9, 40.0f}, {-1, 40.0f}};
    for (const auto& [rarity, weight] : cases) {
        hero.rarity = static_cast<CharacterRarity>(rarity);
        EXPECT_EQ(HeroPages::GetGachaWeight(&hero), weight) << rarity;
    }
    // The rarity is still -1 from the last case, which weighed 40, so the zero can only come from
    // the flag.
    hero.obtainableByGacha = false;
    EXPECT_EQ(HeroPages::GetGachaWeight(&hero), 0.0f);
    EXPECT_EQ(HeroPages::GetGachaWeight(nullptr), 0.0f);
}

TEST(HeroPagesWeights, ChancesHaveAtMostTwoDecimalsAndAnEmptyPoolHasNone) {
    // 100 / 102 is 98.039 percent and rounds to 98.04, and 2 / 102 rounds to 1.96. A whole figure
    // is written without decimals.
    EXPECT_EQ(Pointed(HeroPages::ChanceText(100.0f, 102.0f)), "98.04%");
    EXPECT_EQ(Pointed(HeroPages::ChanceText(2.0f, 102.0f)), "1.96%");
    EXPECT_EQ(HeroPages::ChanceText(40.0f, 40.0f), "100%");
    // A total weight of zero gives a dash, so there is no division by zero to show.
    EXPECT_EQ(HeroPages::ChanceText(0.0f, 0.0f), "—");
}

TEST_F(HeroPagesTest, ThePoolListsEveryHeroWithItsChanceAndStatus) {
    PlayerWithEssence(250);
    // Only these two can be drawn, with weights 100 and 2. The knight is already owned and the
    // third hero is exclusive, so neither adds to the total of 102.
    AddHero("comum", CharacterRarity::Common);
    AddHero("fenda", CharacterRarity::Rift);
    AddHero("selado", CharacterRarity::Epic, false);
    LobbyWithHeroes();
    lobby->OpenPage(LobbyPage::Gacha);

    EXPECT_TRUE(PageShows("250 / 100"));
    EXPECT_TRUE(PageShows("2"));
    // One of four: the fixture's knight counts as owned, and the exclusive hero counts towards the
    // total.
    EXPECT_TRUE(PageShows("1 / 4"));
    std::vector<std::string> texts = PageTexts();
    // The page's texts are normalised once here, so the chances can be compared whatever separator
    // they were written with.
    for (std::string& text : texts) text = Pointed(text);
    const auto shows = [&](std::string_view text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(shows("CHANCE ATUAL  98.04%"));
    EXPECT_TRUE(shows("CHANCE ATUAL  1.96%"));
    EXPECT_TRUE(shows("FORA DO POOL"));
    EXPECT_TRUE(shows("JÁ OBTIDO"));
    EXPECT_TRUE(shows("EXCLUSIVO • FORA DO GACHA"));
    EXPECT_TRUE(shows("EXCLUSIVO"));
    EXPECT_TRUE(PageButton("INVOCAR  •  100 ESSÊNCIAS")->IsEnabled());
    // The essence held is two and a half times the price, but the fill stops at 100 percent.
    EXPECT_EQ(StyleOf("gacha-progress-fill").width, Engine::Length::Percent(100.0f));
}

TEST_F(HeroPagesTest, BelowOneSummonTheFillIsPartialAndTheButtonIsOff) {
    PlayerWithEssence(40);
    AddHero("comum", CharacterRarity::Common);
    LobbyWithHeroes();
    lobby->OpenPage(LobbyPage::Gacha);
    // 40 of the 100 needed fills 40 percent.
    EXPECT_EQ(StyleOf("gacha-progress-fill").width, Engine::Length::Percent(40.0f));
    EXPECT_FALSE(PageButton("INVOCAR  •  100 ESSÊNCIAS")->IsEnabled());

    // Called directly because the button is off: the summon has to check the price itself and
    // leave the essence alone.
    lobby->Heroes().OnGachaSummon();
    EXPECT_EQ(Toast(), "São necessárias 100 Essências de Alma para invocar.");
    EXPECT_TRUE(ToastIsError());
    EXPECT_EQ(lobby->Player()->SoulEssence(), 40);
}

TEST_F(HeroPagesTest, WithEveryObtainableHeroOwnedNothingIsSpent) {
    Player::PlayerData& player = PlayerWithEssence(300);
    // The only hero left to obtain is outside the summon, so the pool is empty although 300
    // essence would pay for three draws.
    AddHero("selado", CharacterRarity::Epic, false);
    LobbyWithHeroes();
    lobby->OpenPage(LobbyPage::Gacha);
    EXPECT_TRUE(PageShows("Todos os personagens disponíveis já fazem parte da sua coleção."));
    EXPECT_FALSE(PageButton("INVOCAR  •  100 ESSÊNCIAS")->IsEnabled());
    EXPECT_TRUE(PageShows("EXCLUSIVO • FORA DO GACHA"));

    // The empty pool is refused by the summon itself as well, with its own message and before
    // anything is paid.
    lobby->Heroes().OnGachaSummon();
    EXPECT_EQ(Toast(), "Todos os personagens disponíveis já foram obtidos.");
    EXPECT_EQ(player.SoulEssence(), 300);
}

TEST_F(HeroPagesTest, TheDrawWalksThePoolInOrderAndABoundaryGoesToTheEarlierHero) {
    // The weights are 100 and then 2. A roll of 0 or of exactly 100 falls to the first hero, and
    // 100.5 passes it and reaches the second.
    const std::pair<float, const char*> cases[] = {{100.0f, "comum"}, {100.5f, "fenda"}, {0.0f, "comum"}};
    AddHero("comum", CharacterRarity::Common);
    AddHero("fenda", CharacterRarity::Rift);
    for (const auto& [roll, expected] : cases) {
        // Player and lobby are built anew for each roll; a hero won in an earlier pass would be
        // owned and would change the pool.
        DropLobby();
        Player::PlayerData& player = PlayerWithEssence(250);
        LobbyWithHeroes();
        // The dice hold the single roll of this case and are in force only until the end of the
        // pass.
        Engine::ScriptedRandom dice({}, {roll});
        Engine::ScopedRandom scoped(dice);
        lobby->OpenPage(LobbyPage::Gacha);
        Click(*PageButton("INVOCAR  •  100 ESSÊNCIAS"));

        EXPECT_TRUE(player.OwnsCharacter(expected)) << roll;
        // One summon costs 100, so 250 leaves 150.
        EXPECT_EQ(player.SoulEssence(), 150);
        EXPECT_EQ(player.Statistics().charactersUnlockedByGacha, 1);
        // Winning a hero unlocks it but does not put it in use.
        EXPECT_EQ(player.ActiveCharacterId(), "knight");
        // The list follows the order of the AddHero calls, so index 0 is the common hero and 1 the
        // rift one; the knight is not in it.
        const CharacterClassData& drawn = *heroes[std::string_view(expected) == "comum" ? 0 : 1];
        EXPECT_EQ(Toast(), "INVOCAÇÃO CONCLUÍDA • " + drawn.className + " [" +
                               std::string(drawn.RarityDisplayName()) + "]");
        EXPECT_FALSE(ToastIsError());
        EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Gacha);
        EXPECT_TRUE(Shown("reveal-layer"));
        EXPECT_EQ(TextOf("reveal-kicker"), "INVOCADO");
    }
}

TEST_F(HeroPagesTest, ThePresentationStartsOnTheActiveHeroAndKeepsAHeroPickedWithVer) {
    Player::PlayerData& player = Player();
    AddHero("comum", CharacterRarity::Common);
    AddHero("selado", CharacterRarity::Epic, false);
    LobbyWithHeroes();
    lobby->OpenPage(LobbyPage::Characters);
    EXPECT_EQ(lobby->Heroes().PreviewId(), "knight");
    EXPECT_TRUE(PageShows("1 / 3 personagens desbloqueados"));
    EXPECT_TRUE(PageShows("HERÓI EM USO"));
    EXPECT_FALSE(PageButton("HERÓI EM USO")->IsEnabled());

    // The second "VER" is the exclusive hero's: the focused row has "EM FOCO" instead.
    std::vector<Engine::Button*> ver;
    // The buttons are gathered in page order: three heroes, one of them in focus, leave two. The
    // first belongs to the common hero.
    Named<Engine::ScrollView>("modal-scroll").Content().ForEach([&](Engine::Element& e) {
        if (auto* button = dynamic_cast<Engine::Button*>(&e); button != nullptr && button->Text() == "VER")
            ver.push_back(button);
    });
    ASSERT_EQ(ver.size(), 2u);
    Click(*ver[1]);
    EXPECT_EQ(lobby->Heroes().PreviewId(), "selado");
    EXPECT_TRUE(PageShows("HERÓI SELADO"));
    EXPECT_TRUE(PageShows("EXCLUSIVO"));
    // For an exclusive hero the button leads to the profile and not to the summon, which could
    // never give it.
    Click(*PageButton("PERSONAGEM EXCLUSIVO"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Profile);

    lobby->OpenPage(LobbyPage::Characters);
    // Leaving the page and coming back must not reset the presentation to the active hero.
    EXPECT_EQ(lobby->Heroes().PreviewId(), "selado");
    // Index 1 is the exclusive hero, which is not owned. The refusal has to come from the
    // selection itself, as no button offers it here.
    lobby->Heroes().SelectActiveCharacter(heroes[1].get());
    EXPECT_EQ(Toast(), "Este personagem ainda não foi desbloqueado.");
    EXPECT_EQ(player.ActiveCharacterId(), "knight");
}

// The pointer passing over the presentation's button leaves it as it was drawn: the gold of the hero in use
// and the ivory of the others, not the plain text colour.
TEST_F(HeroPagesTest, ThePresentationButtonsKeepTheirColoursAfterThePointerPasses) {
    Player();
    AddHero("raro", CharacterRarity::Rare);
    LobbyWithHeroes();
    lobby->OpenPage(LobbyPage::Characters);
    // Returns the colour before and after the pointer passes. The layout runs before each reading
    // so that both are computed styles, and the button is looked up on each call because the click
    // between the two calls changes the page.
    const auto passOver = [this](const char* text) {
        Engine::Button& button = *PageButton(text);
        panel.UpdateLayout();
        const Engine::Color drawn = button.Style().color;
        button.Send(Engine::EventType::PointerEnter);
        button.Send(Engine::EventType::PointerLeave);
        panel.UpdateLayout();
        return std::pair{drawn, button.Style().color};
    };
    const auto [inUse, inUseAfter] = passOver("HERÓI EM USO");
    EXPECT_EQ(inUse, LobbyKit::CGoldSoft);
    EXPECT_EQ(inUseAfter, inUse);
    // Only one row has this button here, since the other hero is the one in focus.
    Click(*PageButton("VER"));
    const auto [summon, summonAfter] = passOver("OBTER PELO GACHA");
    EXPECT_EQ(summon, LobbyKit::CIvory);
    EXPECT_EQ(summonAfter, summon);
}

TEST_F(HeroPagesTest, AnOwnedHeroBecomesActiveFromItsPresentation) {
    Player::PlayerData& player = Player();
    CharacterClassData& second = AddHero("comum", CharacterRarity::Common);
    // Unlocked before the lobby is built, while the knight stays active, so the presentation still
    // starts on the knight.
    player.UnlockCharacter(&second, false, false);
    AddHero("raro", CharacterRarity::Rare);
    LobbyWithHeroes();
    lobby->OpenPage(LobbyPage::Characters);

    // Two rows carry this text; the lookup takes the common hero, which was added first.
    Click(*PageButton("VER"));
    EXPECT_EQ(lobby->Heroes().PreviewId(), "comum");
    Click(*PageButton("USAR ESTE PERSONAGEM"));
    EXPECT_EQ(player.ActiveCharacterId(), "comum");
    EXPECT_EQ(Toast(), "Herói comum agora é o personagem ativo.");
    EXPECT_TRUE(PageShows("HERÓI EM USO"));
}

TEST_F(HeroPagesTest, ANotOwnedSummonableHeroLeadsToTheSummonPage) {
    Player();
    AddHero("raro", CharacterRarity::Rare);
    LobbyWithHeroes();
    lobby->OpenPage(LobbyPage::Characters);
    // The hero is neither owned nor exclusive, so the presentation offers the summon instead of
    // use or the profile.
    Click(*PageButton("VER"));
    Click(*PageButton("OBTER PELO GACHA"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Gacha);
}

TEST(HeroPagesLayout, TheCardsStackBelowTheWideWidth) {
    Engine::Element columns;
    // The layout call is given only the columns element, so it has to reach these two through it.
    Engine::Element& list = columns.Add(std::make_unique<Engine::Element>()).Name("heroes-list");
    Engine::Element& frame = columns.Add(std::make_unique<Engine::Element>()).Name("heroes-portrait");
    // Reads the values set in code, so the tree needs neither a panel nor a layout pass.
    const auto direction = [&] {
        return std::get<std::uint8_t>(*columns.CodeStyle().Find(Engine::StyleProperty::FlexDirection));
    };
    const auto width = [](const Engine::Element& e) {
        return std::get<Engine::Length>(*e.CodeStyle().Find(Engine::StyleProperty::Width));
    };
    // 1050 is the first wide width: one unit less still stacks the cards at full width.
    HeroPages::ApplyCharactersLayout(columns, 1049.0f);
    EXPECT_EQ(direction(), static_cast<std::uint8_t>(Engine::FlexDirection::Column));
    EXPECT_EQ(width(list), Engine::Length::Percent(100.0f));
    EXPECT_EQ(width(frame), Engine::Length::Percent(100.0f));
    // The same tree is used again, so this also shows that the wide layout replaces the
    // percentages left by the narrow one.
    HeroPages::ApplyCharactersLayout(columns, 1050.0f);
    EXPECT_EQ(direction(), static_cast<std::uint8_t>(Engine::FlexDirection::Row));
    EXPECT_EQ(width(list), Engine::Length::Px(330.0f));
    EXPECT_EQ(width(frame), Engine::Length::Px(320.0f));
}

}  // namespace
}  // namespace Velmo::UI::Testing
