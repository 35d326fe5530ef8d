// The header pass: what the fixed screen shows of the player and when its buttons can be used.

#include <gtest/gtest.h>

#include "game/definitions/player_rank_definition.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using LobbyHeaderTest = LobbyFixture;

TEST_F(LobbyHeaderTest, WithoutAHeroThePanelAsksForOneAndTheStartButtonWaits) {
    Save::PlayerSaveData save = AccountDocument();
    // A name made only of spaces counts as no name, so the header falls back to JOGADOR.
    save.playerName = "   ";
    Load(save);
    // The run manager is present, so the reason left for the disabled button is the missing hero.
    Manager();
    Lobby();

    EXPECT_EQ(TextOf("player-name"), "JOGADOR");
    EXPECT_EQ(TextOf("active-name"), "SEM PERSONAGEM");
    EXPECT_EQ(TextOf("active-title"), "Personagem ativo");
    EXPECT_EQ(TextOf("active-description"), "Abra Personagens e escolha quem será usado na próxima Fenda.");
    EXPECT_EQ(TextOf("hero-fallback"), "PERSONAGEM ATIVO");
    EXPECT_FALSE(Shown("hero-portrait"));
    auto& start = Named<Engine::Button>("start-rift-button");
    EXPECT_FALSE(start.IsEnabled());
    EXPECT_EQ(start.TooltipText(), "Escolha um personagem ativo antes de entrar na Fenda.");
}

TEST_F(LobbyHeaderTest, AHeroWithoutAnyPictureShowsTheFallbackWithItsName) {
    hero.className = "Cavaleira da Névoa";
    hero.shortTitle = "";
    Player();
    Lobby();
    // Upper-casing has to cover accented letters as well: é becomes É, which a conversion limited
    // to ASCII would leave small.
    EXPECT_EQ(TextOf("active-name"), "CAVALEIRA DA NÉVOA");
    EXPECT_EQ(TextOf("active-title"), "Personagem ativo");
    EXPECT_EQ(TextOf("hero-fallback"), "SPRITE NÃO CONFIGURADO\nCAVALEIRA DA NÉVOA");
    EXPECT_TRUE(Shown("hero-fallback"));

    // The portrait is set on the definition the lobby already points to, so a refresh is enough to
    // swap the fallback for the picture; the two are not shown together.
    hero.lobbyPortrait = *Engine::AssetPath::Parse("art/heroes/knight.svg");
    lobby->RefreshEverything();
    EXPECT_EQ(Named<Engine::Image>("hero-portrait").Source(), "art/heroes/knight.svg");
    EXPECT_TRUE(Shown("hero-portrait"));
    EXPECT_FALSE(Shown("hero-fallback"));
}

TEST_F(LobbyHeaderTest, TheLevelCarriesTheRankCodeOrItsTitleWhenTheCodeIsBlank) {
    RPG::PlayerRankDefinition ranks;
    // Level 12 is past this tier's minimum of 10, so the tier applies and its code follows the
    // level.
    ranks.tiers.push_back({.minLevel = 10, .displayName = "VETERANO III", .shortName = "III"});
    Save::PlayerSaveData save = AccountDocument();
    save.playerLevel = 12;
    Player::PlayerData& player = Load(save);
    player.SetRankDefinition(&ranks);
    Lobby();
    EXPECT_EQ(TextOf("level-value"), "Nv. 12  •  III");

    // Changed in place, after the player was given the address: the next refresh reads the tier
    // again. A code of one space counts as blank, so the longer title is shown instead.
    ranks.tiers[0].shortName = " ";
    lobby->RefreshEverything();
    EXPECT_EQ(TextOf("level-value"), "Nv. 12  •  VETERANO III");
}

// The two thresholds differ although both actions use five dice: converting needs 5 D4, while the
// sacrifice needs 6 D20 because one must be left over. Five D20 therefore read [5/6] and leave the
// button disabled.
TEST_F(LobbyHeaderTest, DiceButtonsCountTowardsTheirThresholds) {
    struct Case {
        std::int32_t d4, d20;
        const char* convert;
        bool convertEnabled;
        const char* sacrifice;
        bool sacrificeEnabled;
    };
    const Case cases[] = {
        {4, 5, "5D4  →  +1D20  [4/5]", false, "5D20  →  +1 PT  [5/6]", false},
        {5, 6, "5D4  →  +1D20  [5/5]", true, "5D20  →  +1 PT  [6/6]", true},
    };
    for (const Case& c : cases) {
        Save::PlayerSaveData save = AccountDocument();
        save.d4Count = c.d4;
        save.d20Count = c.d20;
        Load(save);
        // Created once, after the first account is loaded. The second case then checks that the
        // same lobby follows a newly loaded account on refresh.
        if (lobby == nullptr) Lobby();
        lobby->RefreshEverything();
        EXPECT_EQ(TextOf("convert-d4-button"), c.convert);
        EXPECT_EQ(Named("convert-d4-button").IsEnabled(), c.convertEnabled);
        EXPECT_EQ(TextOf("sacrifice-d20-button"), c.sacrifice);
        EXPECT_EQ(Named("sacrifice-d20-button").IsEnabled(), c.sacrificeEnabled);
        EXPECT_EQ(TextOf("d4-value"), std::to_string(c.d4));
    }
}

// The total is the larger of the two counts, so the first number cannot exceed the second when a
// player owns a hero the roster lacks.
TEST_F(LobbyHeaderTest, TheCollectionCountsOwnedHeroesAgainstTheLargerOfOwnedAndRoster) {
    std::vector<std::unique_ptr<CharacterClassData>> others;
    CityRPGMenu::Settings settings;
    // These four and the hero that Lobby() puts in front make the roster of five. The vector owns
    // them, and the settings only hold their addresses.
    for (int i = 0; i < 4; ++i) {
        others.push_back(std::make_unique<CharacterClassData>());
        others.back()->classId = "hero_" + std::to_string(i);
        settings.characterRoster.push_back(others.back().get());
    }
    Save::PlayerSaveData save = AccountDocument();
    // Three owned against a roster of five gives 3 / 5; the id with other letter case and a
    // trailing space counts like the rest.
    save.ownedCharacterIds = {"knight", "hero_0", "HERO_1 "};
    Load(save);
    Lobby(settings);
    EXPECT_EQ(TextOf("collection-summary"), "3 / 5 personagens");

    // Six owned ids, one of them outside the roster, outnumber its five heroes, so the total rises
    // to six.
    save.ownedCharacterIds = {"knight", "hero_0", "hero_1", "hero_2", "hero_3", "live_hero"};
    Load(save);
    lobby->RefreshEverything();
    EXPECT_EQ(TextOf("collection-summary"), "6 / 6 personagens");
}

TEST_F(LobbyHeaderTest, TheRunLineNamesTheLastOutcome) {
    struct Case {
        bool hasData, victory, died, abandoned;
        const char* text;
    };
    // The flags are read in order. Without data the victory flag is ignored; a victory outranks a
    // death in the same run; with no outcome flag set the line only says that a run was recorded.
    const Case cases[] = {
        {false, true, false, false, "Nenhuma incursão registrada ainda."},
        {true, true, true, false, "Última Fenda: vitória  •  Power 7  •  42 abates"},
        {true, false, true, false, "Última Fenda: derrotado  •  Power 7  •  42 abates"},
        {true, false, false, true, "Última Fenda: abandonada  •  Power 7  •  42 abates"},
        {true, false, false, false, "Última Fenda registrada  •  Power 7  •  42 abates"},
    };
    Player::PlayerData& player = Player();
    Lobby();
    for (const Case& c : cases) {
        Save::RiftRunSummarySaveData run;
        run.hasData = c.hasData;
        run.victory = c.victory;
        run.died = c.died;
        run.abandoned = c.abandoned;
        run.powerLevel = 7;
        run.enemiesDefeated = 42;
        // The snapshot is replaced on each turn, so every case starts from its own flags and
        // nothing remains of the previous outcome.
        player.UpdateRiftSnapshot(&run, false);
        lobby->RefreshEverything();
        EXPECT_EQ(TextOf("run-summary"), c.text);
    }
}

TEST_F(LobbyHeaderTest, DuringARunTheStartButtonIsDisabledAndPagesStayShut) {
    Player();
    Combat::RiftCombatManager& run = Manager();
    Lobby();
    auto& start = Named<Engine::Button>("start-rift-button");
    EXPECT_TRUE(start.IsEnabled());
    EXPECT_EQ(start.TooltipText(), "Iniciar uma nova incursão.");

    run.EnterRift();
    // Stops here if the run did not start, since the checks below would then say nothing about a
    // lobby during a run.
    ASSERT_TRUE(run.RunActive());
    lobby->RefreshEverything();
    // The reference taken before the run is still valid: a refresh updates the button in place and
    // does not build a new one.
    EXPECT_FALSE(start.IsEnabled());
    EXPECT_EQ(start.TooltipText(), "Uma Fenda já está em andamento.");

    // The refusal leaves no page open and is reported through the toast, in its error colours,
    // rather than passing in silence.
    lobby->OpenPage(LobbyPage::RiftResult);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);
    EXPECT_EQ(TextOf("feedback-label"), "A interface do Lobby não está disponível agora.");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-error"));
}

}  // namespace
}  // namespace Velmo::UI::Testing
