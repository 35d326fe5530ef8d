// The road into a run: the start button, the quick card, the repair of the choice, the selection page
// and the choice belonging to one account.

#include "game/screens/lobby/rift_portal.h"

#include <gtest/gtest.h>

#include "game/definitions/rift_torment_config.h"
#include "lobby_fixture.h"

namespace Velmo::UI::Testing {
namespace {

using Rifts::RiftOmenType;

// Runs the path from a saved rift choice to a started run, through the lobby's header button and
// through the selection page. Tests fill the catalogue with AddRift, sign an account in with At or
// Player, and build the lobby. The portal then works out a choice from the save, the catalogue and
// the level. That choice lives in the portal until a start or the save button writes it to the
// player, so tests compare the header texts, the portal, the player's saved fields and the run
// manager separately.
class RiftPortalTest : public LobbyFixture {
protected:
    // A signed-in account at the level, with the saved choice.
    Player::PlayerData& At(std::int32_t level, std::string savedRift = "", std::int32_t savedTorment = 1) {
        Save::PlayerSaveData save = AccountDocument();
        save.playerLevel = level;
        save.v26SelectedRiftId = std::move(savedRift);
        save.v26SelectedTorment = savedTorment;
        return Player(save);
    }
    RiftPortal& Portal() { return lobby->Portal(); }
};

TEST_F(RiftPortalTest, WithoutARiftTheStartButtonEntersTheDefaultRiftAtOnce) {
    Player();
    Combat::RiftCombatManager& run = Manager();
    Lobby();
    EXPECT_EQ(TextOf("rift-selected-summary"), "FENDA PADRÃO   •   PRONTO PARA JOGAR");
    EXPECT_EQ(TextOf("rift-selected-omens"), "Configure um catálogo para selecionar arenas e dificuldades.");

    Click(Named("start-rift-button"));
    EXPECT_TRUE(run.RunActive());
    // A null active rift marks the default run, which is played at torment 1. An empty catalogue
    // is therefore no obstacle to starting.
    EXPECT_EQ(run.ActiveRiftV26(), nullptr);
    EXPECT_EQ(run.ActiveTormentV26(), 1);
    EXPECT_EQ(flow->shown, 1);
}

TEST_F(RiftPortalTest, TheChoiceIsRepairedFromTheSavedOneAndHeldToTheLevel) {
    AddRift("limiar", 1);
    AddRift("forja", 5);
    AddRift("coroa", 40);
    struct Case {
        std::int32_t level;
        const char* saved;
        std::int32_t savedTorment;
        const char* chosen;
        std::int32_t torment;
    };
    // With three rifts of levels 1, 5 and 40, level 10 allows limiar and forja, and limiar wins as
    // the first. The last row also shows that the saved id is matched without regard to case.
    const Case cases[] = {
        {10, "forja", 1, "forja", 1},     // the saved rift
        {10, "perdida", 1, "limiar", 1},  // gone from the catalogue: the first allowed
        {10, "coroa", 1, "limiar", 1},    // above the level: the first allowed
        {45, "coroa", 9, "coroa", 4},     // a torment above the limit is lowered to it
        {45, "FORJA", -3, "forja", 1},    // below 1 reads as 1
    };
    for (const Case& c : cases) {
        At(c.level, c.saved, c.savedTorment);
        // The portal keeps its choice as long as the lobby lives, so each case needs a new lobby
        // to read the save again.
        DropLobby();
        Lobby();
        // SelectedRift() is dereferenced next, so a failed selection has to stop the test here.
        ASSERT_TRUE(Portal().EnsureSelection()) << c.saved;
        EXPECT_EQ(Portal().SelectedRift()->RiftId(), c.chosen) << c.level << " " << c.saved;
        EXPECT_EQ(Portal().SelectedTorment(), c.torment) << c.level << " " << c.saved;
    }
}

TEST_F(RiftPortalTest, ANewAccountTakesUpItsOwnChoiceNotTheOneBefore) {
    AddRift("limiar", 1);
    AddRift("forja", 1);
    AddRift("coroa", 1);
    Save::PlayerSaveData first = AccountDocument();
    first.playerLevel = 40;
    // The three rifts keep the possible sources apart: limiar is the first account's saved choice,
    // forja its unsaved pick, and coroa the second account's saved choice. Whichever name shows up
    // later tells where it came from.
    first.v26SelectedRiftId = "limiar";
    Player(first);
    Manager();
    Lobby();
    Portal().EnsureSelection();
    Portal().SetTorment(4);
    lobby->OpenPage(LobbyPage::RiftSelection);
    Click(*PageButton("SELECIONAR FENDA"));  // forja, not saved
    ASSERT_EQ(Portal().SelectedRift()->RiftId(), "forja");

    // Another account signs in on the same device, with its own saved choice.
    SignIn("0a91c3ff-second", "Lia");
    Save::PlayerSaveData second = AccountDocument();
    second.playerLevel = 40;
    second.v26SelectedRiftId = "coroa";
    second.v26SelectedTorment = 2;
    Player::PlayerData& next = Player(second);
    // The lobby and its portal are the same objects as before, so the portal itself has to notice
    // that the account changed and drop forja and its torment.
    lobby->RefreshEverything();
    EXPECT_EQ(TextOf("rift-selected-summary"), "FENDA COROA   •   SUPLÍCIO II");

    Click(Named("start-rift-button"));
    EXPECT_TRUE(manager->RunActive());
    EXPECT_EQ(manager->ActiveRiftV26()->RiftId(), "coroa");
    // The start writes the choice into the player, so a leftover from the first account would
    // overwrite coroa here.
    EXPECT_EQ(next.V26SelectedRiftId(), "coroa");
    EXPECT_EQ(manager->ActiveTormentV26(), 2);
    EXPECT_EQ(next.V26SelectedTorment(), 2);
}

TEST_F(RiftPortalTest, AChoiceMadeOnThePageLastsForTheLobbyButIsSavedOnlyByStartOrSave) {
    AddRift("limiar", 1);
    // Omens are flags joined with |. The page lists them as Terror, Luz and the header shows the
    // same list in capitals.
    AddRift("forja", 1, RiftOmenType::Terror | RiftOmenType::Luz);
    Player::PlayerData& player = At(10, "limiar");
    Lobby();
    EXPECT_EQ(TextOf("rift-selected-omens"), "PRESSÁGIOS: NENHUM");
    lobby->OpenPage(LobbyPage::RiftSelection);
    EXPECT_TRUE(PageShows("PRESSÁGIOS: None"));

    Click(*PageButton("SELECIONAR FENDA"));
    EXPECT_TRUE(PageShows("PRESSÁGIOS: Terror, Luz"));
    lobby->ClosePage();
    lobby->RefreshEverything();
    EXPECT_EQ(TextOf("rift-selected-summary"), "FENDA FORJA   •   SUPLÍCIO I");
    EXPECT_EQ(TextOf("rift-selected-omens"), "PRESSÁGIOS: TERROR, LUZ");
    // Selecting, closing the page and refreshing have all happened by now, and the player still
    // holds the old id: only the header follows the unsaved choice.
    EXPECT_EQ(player.V26SelectedRiftId(), "limiar");

    lobby->OpenPage(LobbyPage::RiftSelection);
    Click(*PageButton("SALVAR CONFIGURAÇÃO E VOLTAR AO LOBBY"));
    EXPECT_EQ(player.V26SelectedRiftId(), "forja");
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);
    EXPECT_EQ(TextOf("feedback-label"), "Configuração de Fenda salva.");
}

TEST_F(RiftPortalTest, TheTormentTabOffersTheTiersTheLevelOpens) {
    AddRift("limiar", 1);
    struct Case {
        std::int32_t level;
        std::vector<std::string> jumps;
    };
    // The row's length is also the highest torment its level allows: one tier at 19, three at 35.
    const Case cases[] = {
        {19, {"SUPLÍCIO I"}},
        {35, {"SUPLÍCIO I", "SUPLÍCIO II", "SUPLÍCIO III"}},
    };
    for (const Case& c : cases) {
        At(c.level, "limiar");
        // The lobby is built once and kept, so the second case also shows the page following a new
        // level.
        if (lobby == nullptr) Lobby();
        // Puts the choice on the highest tier of each case, 1 of 1 and then 3 of 3.
        Portal().SetTorment(c.level >= 30 ? 3 : 1);
        lobby->OpenPage(LobbyPage::RiftSelection);
        Click(*PageButton("◆ SUPLÍCIO"));
        std::vector<std::string> jumps;
        // The tab's own caption begins with ◆, so the prefix keeps the jump buttons alone.
        for (const std::string& text : PageButtonTexts()) {
            if (text.starts_with("SUPLÍCIO ")) jumps.push_back(text);
        }
        EXPECT_EQ(jumps, c.jumps) << c.level;
        // The jump to the tier already chosen is disabled.
        EXPECT_FALSE(PageButton("SUPLÍCIO " + Rifts::RiftTormentConfig::Roman(Portal().SelectedTorment()))
                         ->IsEnabled());
        const bool atTop = Portal().SelectedTorment() == static_cast<std::int32_t>(c.jumps.size());
        EXPECT_EQ(PageButton("▶")->IsEnabled(), !atTop);
        EXPECT_EQ(PageButton("◀")->IsEnabled(), Portal().SelectedTorment() > 1);
    }
    // These texts belong to the last case, torment III at level 35. The 30 is the level that
    // torment asks for, while the 1 in the last line matches the level limiar was added with.
    EXPECT_TRUE(PageShows("PODER x4   •   RECOMPENSAS x8"));
    EXPECT_TRUE(PageShows("Nível 30"));
    EXPECT_TRUE(PageShows("SUPLÍCIO III   •   REQUER NÍVEL 1"));
}

TEST(RiftPortalJumps, AThirdAndTwoThirdsOfTheLimitWithoutRepeats) {
    // Thirds are rounded down: 100 gives 33 and 66, 10 gives 3 and 6. For 4 the first third is 1,
    // which is already in the list and so appears once; for 2 it is 0 and does not appear at all.
    const std::pair<std::int32_t, std::vector<std::int32_t>> cases[] = {
        {1, {1}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {1, 2, 4}}, {10, {1, 3, 6, 10}}, {100, {1, 33, 66, 100}},
    };
    for (const auto& [max, jumps] : cases) EXPECT_EQ(TormentJumps(max), jumps) << max;
}

TEST_F(RiftPortalTest, AnIncompatibleHeroIsSentToTheHeroesTabFromTheHeaderButMayStartFromThePage) {
    AddRift("sombria", 1, RiftOmenType::Escuridao);
    At(10, "sombria");
    Combat::RiftCombatManager& run = Manager();
    Lobby();
    // The header does not start a run with an incompatible hero. It opens the selection page on
    // the heroes tab and asks for confirmation there.
    Click(Named("start-rift-button"));
    EXPECT_FALSE(run.RunActive());
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::RiftSelection);
    EXPECT_EQ(Portal().Tab(), RiftPortal::kHeroesTab);
    EXPECT_EQ(TextOf("feedback-label"),
              "Seu herói é incompatível com os Presságios. Confirme a seleção na configuração.");
    EXPECT_TRUE(PageShows("⚠ PRESSÁGIOS INCOMPATÍVEIS"));
    EXPECT_TRUE(PageShows("Cavaleiro  •  INCOMPATÍVEL: PENALIDADES DE PRESSÁGIO"));

    Engine::Button* play = PageButton("▶ JOGAR AGORA\nENTRAR NA FENDA SELECIONADA");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->IsEnabled());
    // The page has already shown the warning, so its own play button counts as the confirmation:
    // the run starts with the same hero and the page closes.
    Click(*play);
    EXPECT_TRUE(run.RunActive());
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);
}

TEST_F(RiftPortalTest, AStartIsRefusedWithoutTheManagerOrAHero) {
    AddRift("limiar", 1);
    // Loads the document without going through Player, which leaves the account with no active
    // hero.
    Load(AccountDocument());
    Lobby();
    // Both the manager and the hero are missing at this click. The manager's message appears, so
    // that check comes first, and the hero's refusal shows only once a manager exists.
    Click(Named("start-rift-button"));
    EXPECT_EQ(TextOf("feedback-label"), "RiftCombatManager não foi configurado no Lobby.");
    Manager();
    Click(Named("start-rift-button"));
    EXPECT_EQ(TextOf("feedback-label"), "Escolha um personagem ativo antes de entrar na Fenda.");
    EXPECT_FALSE(manager->RunActive());
}

TEST_F(RiftPortalTest, WithNoRiftOpenForTheLevelThePageShowsItsEmptyState) {
    // Unlike an empty catalogue, which starts the default rift, a catalogue whose only rift needs
    // level 40 refuses a level 3 player.
    AddRift("coroa", 40);
    At(3);
    Manager();
    Lobby();
    Click(Named("start-rift-button"));
    EXPECT_EQ(TextOf("feedback-label"), "Nenhuma Fenda desbloqueada. Abra CONFIGURAR FENDA.");
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::RiftSelection);
    EXPECT_TRUE(PageShows("Nenhuma Fenda disponível"));
    EXPECT_FALSE(manager->RunActive());
}

}  // namespace
}  // namespace Velmo::UI::Testing
