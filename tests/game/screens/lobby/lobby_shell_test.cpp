// The lobby's frame: binding the document, the page router, the toast, the back key, the return from a
// run, the layout classes and the heroes the server publishes.

#include <gtest/gtest.h>

#include "game/screens/lobby/lobby_kit.h"
#include "lobby_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::UI::Testing {
namespace {

using LobbyShellTest = LobbyFixture;

// Binding is all or nothing: one required element missing is enough for the lobby to stay unbuilt,
// with the document left as it was loaded.
TEST_F(LobbyShellTest, ADocumentMissingARequiredElementLeavesTheLobbyUnbound) {
    Player();
    auto document = Engine::LoadDocumentInto(panel, ContentRoot() / kLobbyDocumentPath);
    ASSERT_TRUE(document);
    Engine::Element& sacrifice = *(*document)->Q<Engine::Element>("sacrifice-d20-button");
    // Taken out before the component exists. That is why the document is loaded by hand here:
    // Lobby() would load and bind it in one go.
    sacrifice.Parent()->Remove(sacrifice);
    // Must be in place before the component first runs, since it counts the messages logged from
    // here on.
    Velmo::Testing::ExpectLog incompatible(Engine::LogLevel::Error,
                                           "[CityRPGMenu] O layout do Lobby é incompatível");
    CityRPGMenu::Settings settings;
    settings.document = *document;
    lobby = scene.CreateObject("[LOBBY]").AddComponent<CityRPGMenu>(settings);
    Frames(60);

    EXPECT_FALSE(lobby->Built());
    // After a full second of frames there is still a single message, so the failed binding is not
    // reported again on every frame.
    EXPECT_EQ(incompatible.Count(), 1);
    EXPECT_EQ(TextOf("player-name"), "JOGADOR");  // as the document has it
    EXPECT_FALSE(lobby->TryHandleBackV23());
    // The button is still in the document, but with no lobby bound to it the click opens nothing.
    Named<Engine::Button>("characters-button").Send(Engine::EventType::Click);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);
}

TEST_F(LobbyShellTest, AnElementOfAnotherKindIsPassedOverForTheOneOfTheNeededKind) {
    Save::PlayerSaveData save = AccountDocument();
    save.gold = 321;
    Player(save);
    auto document = Engine::LoadDocumentInto(panel, ContentRoot() / kLobbyDocumentPath);
    ASSERT_TRUE(document);
    // A plain element of the gold label's name, ahead of the label in the tree.
    Engine::Element& impostor = (*document)->Insert(0, std::make_unique<Engine::Element>());
    impostor.Name("gold-value");
    CityRPGMenu::Settings settings;
    settings.document = *document;
    lobby = scene.CreateObject("[LOBBY]").AddComponent<CityRPGMenu>(settings);
    Frames(3);

    EXPECT_TRUE(lobby->Built());
    // The gold reached the real label, which shows that binding matched on kind as well as on
    // name.
    EXPECT_EQ(TextOf("gold-value"), "321");
}

TEST_F(LobbyShellTest, TheRootWidthPicksTheLayoutClassesAndThePageWindowSize) {
    Player();
    Lobby();
    struct Case {
        float width;
        bool compact, narrow, mobile;
        float windowWidth, windowHeight, padding;
    };
    // The classes add up as the width shrinks: 1200 is compact, 1000 also narrow, 800 also mobile.
    // The window grows and its padding halves from narrow on. A width of 0, as before any layout,
    // counts as wide; coming after 800, it also proves that the classes are taken off again.
    const Case cases[] = {
        {1600, false, false, false, 93, 91, 24}, {1200, true, false, false, 93, 91, 24},
        {1000, true, true, false, 97, 96, 12},   {800, true, true, true, 97, 96, 12},
        {0, false, false, false, 93, 91, 24},
    };
    for (const Case& c : cases) {
        // The width is passed in directly while the panel keeps its 1600, so only the width given
        // here decides the classes.
        lobby->ApplyResponsiveLayout(c.width);
        panel.UpdateLayout();
        const Engine::Element& lobbyScreen = Named("lobby-screen");
        EXPECT_EQ(lobbyScreen.HasClass("layout-compact"), c.compact) << c.width;
        EXPECT_EQ(lobbyScreen.HasClass("layout-narrow"), c.narrow) << c.width;
        EXPECT_EQ(lobbyScreen.HasClass("layout-mobile"), c.mobile) << c.width;
        const Engine::ComputedStyle& window = Named("modal-window").Style();
        EXPECT_EQ(window.width, Engine::Length::Percent(c.windowWidth)) << c.width;
        EXPECT_EQ(window.height, Engine::Length::Percent(c.windowHeight)) << c.width;
        EXPECT_EQ(window.padding[static_cast<int>(Engine::Side::Left)], Engine::Length::Px(c.padding))
            << c.width;
    }
}

TEST_F(LobbyShellTest, OnlyTheMatchingDockButtonIsHighlighted) {
    Player();
    Lobby();
    // The story and board pages belong to the missions button. Pages without a dock button have
    // null and must leave none highlighted.
    const std::pair<LobbyPage, const char*> cases[] = {
        {LobbyPage::Characters, "characters-button"},
        {LobbyPage::Missions, "missions-button"},
        {LobbyPage::StoryMissions, "missions-button"},
        {LobbyPage::MissionBoard, "missions-button"},
        {LobbyPage::Gacha, "gacha-button"},
        {LobbyPage::RiftResult, nullptr},
        {LobbyPage::RiftSelection, nullptr},
        {LobbyPage::Transcendence, nullptr},
    };
    for (const auto& [page, highlighted] : cases) {
        // The previous page is not closed in between, so opening a page has to clear the old
        // highlight itself.
        lobby->OpenPage(page);
        EXPECT_EQ(lobby->CurrentPage(), page);
        EXPECT_TRUE(Shown("modal-layer"));
        std::vector<std::string> active;
        for (auto* button : panel.Root().QueryAll<Engine::Button>("dock-button-active"))
            active.push_back(button->Name());
        // Comparing the whole list catches a second button left highlighted, not just a missing
        // one.
        EXPECT_EQ(active, highlighted ? std::vector<std::string>{highlighted} : std::vector<std::string>{})
            << static_cast<int>(page);
    }
    lobby->ClosePage();
    EXPECT_TRUE(panel.Root().QueryAll<Engine::Button>("dock-button-active").empty());
    EXPECT_FALSE(Shown("modal-layer"));
}

// The first toast is one second old when the second appears. Had its timer survived, it would have
// hidden the second toast too early, well within the 2.3 seconds waited here.
TEST_F(LobbyShellTest, ANewToastRestartsTheHideAndABlankOneSaysTheOperationIsDone) {
    Player();
    Lobby();
    lobby->ShowFeedback("primeiro", false);
    Frames(60);
    lobby->ShowFeedback("segundo", true);
    Frames(138);  // 2.3 s after the second
    EXPECT_TRUE(Shown("feedback-toast"));
    EXPECT_EQ(TextOf("feedback-label"), "segundo");
    EXPECT_TRUE(Named("feedback-toast").HasClass("feedback-success"));
    EXPECT_FALSE(Named("feedback-toast").HasClass("feedback-error"));
    // Twelve more frames make 2.5 s since the second toast, by which time it is hidden.
    Frames(12);
    EXPECT_FALSE(Shown("feedback-toast"));

    lobby->ShowFeedback("  ", true);
    EXPECT_EQ(TextOf("feedback-label"), "Operação concluída.");
}

TEST_F(LobbyShellTest, TheBackKeyLeavesARevealForItsPageThenClosesThePage) {
    Player();
    Lobby();
    // False tells the caller that the key was not used, here because no page or reveal is open.
    EXPECT_FALSE(lobby->TryHandleBackV23());

    lobby->OpenPage(LobbyPage::BattlePass);
    // The page passed in is the one to return to. The reveal takes the place of the page layer
    // instead of lying over it, and the kicker is turned to capitals.
    lobby->ShowSimpleRewardRevealV28("Nível 3", "passe de batalha", "Uma recompensa.", LobbyPage::BattlePass,
                                     LobbyKit::CGold);
    EXPECT_TRUE(Shown("reveal-layer"));
    EXPECT_FALSE(Shown("modal-layer"));
    EXPECT_EQ(TextOf("reveal-kicker"), "PASSE DE BATALHA");
    EXPECT_TRUE(lobby->TryHandleBackV23());
    EXPECT_FALSE(Shown("reveal-layer"));
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::BattlePass);

    lobby->OpenPage(LobbyPage::Gacha);
    lobby->ShowCharacterRewardRevealV28(&hero, "NOVO HERÓI", "Invocação", LobbyPage::Gacha);
    EXPECT_EQ(TextOf("reveal-title"), "CAVALEIRO");
    // With no picture to show, the reveal uses the first letter of the hero's name.
    EXPECT_EQ(TextOf("reveal-fallback"), "C");
    EXPECT_TRUE(lobby->TryHandleBackV23());
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::Gacha);

    // One press undoes one layer: the first left the reveal for its page, this one closes the
    // page, and the next finds nothing to close.
    EXPECT_TRUE(lobby->TryHandleBackV23());
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);
    EXPECT_FALSE(lobby->TryHandleBackV23());
}

TEST_F(LobbyShellTest, ThePageHostClosesOnABackdropPressButNotOnAPressInsideTheWindow) {
    Player();
    Lobby();
    lobby->OpenPage(LobbyPage::RiftResult);
    // The pointer is resolved against the layout, so the opened page needs a frame before it can
    // be hit.
    Frames(1);
    panel.PointerDown(800.0f, 450.0f);
    panel.PointerUp(800.0f, 450.0f);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::RiftResult);
    // The window takes 93% of 1600, or 1488 pixels, which leaves 56 on each side when centred. At
    // x = 8 the press lands on the backdrop; the earlier one at the panel's centre was inside the
    // window.
    panel.PointerDown(8.0f, 450.0f);
    panel.PointerUp(8.0f, 450.0f);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);
}

TEST_F(LobbyShellTest, ReturningFromARunOpensTheReportOnlyForACompletedSummary) {
    Player::PlayerData& player = Player();
    Lobby();
    lobby->OpenPage(LobbyPage::Characters);
    Save::RiftRunSummarySaveData run;
    run.hasData = true;
    // A run still marked active is not a finished one: the open page is closed, but no report
    // follows.
    run.active = true;
    player.UpdateRiftSnapshot(&run, false);
    lobby->ShowLastRiftResult();
    Frames(10);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);

    run.active = false;
    run.completed = true;
    run.victory = true;
    player.UpdateRiftSnapshot(&run, false);
    lobby->ShowLastRiftResult();
    // Five frames are about 83 ms and ten about 167 ms, on either side of the 120 ms delay.
    Frames(5);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::None);  // not before 120 ms
    Frames(5);
    EXPECT_EQ(lobby->CurrentPage(), LobbyPage::RiftResult);
    EXPECT_EQ(TextOf("modal-title"), "RELATÓRIO DA FENDA");
}

TEST_F(LobbyShellTest, TheHeaderRefreshesAtItsIntervalButNeverMoreOftenThanFourTimesASecond) {
    // An interval of 0.1 s is raised to 0.25 s, while one of 2 s is used as given.
    for (const auto& [interval, period] : {std::pair{0.1f, 0.25}, std::pair{2.0f, 2.0}}) {
        Player::PlayerData& player = Player();
        // The interval is read from the settings at creation, so each turn needs a lobby of its
        // own.
        DropLobby();
        CityRPGMenu::Settings settings;
        settings.refreshInterval = interval;
        Lobby(settings);
        player.AddGold(5, false);
        // Stops six frames short of the period, which leaves room for the three frames Lobby() has
        // already run. For the short interval that is 9 frames, or 0.15 s: past the requested 0.1
        // s, yet nothing has refreshed.
        Frames(static_cast<int>(period * 60.0) - 6);
        EXPECT_EQ(TextOf("gold-value"), "0") << interval;
        Frames(6);
        EXPECT_EQ(TextOf("gold-value"), "5") << interval;
    }
}

TEST_F(LobbyShellTest, ALiveHeroJoinsOnlyWhenItsIdIsFree) {
    Player();
    Lobby();
    CharacterClassData rival;
    // Differs from the fixture hero's id only in letter case, which still counts as taken.
    rival.classId = "KNIGHT";
    EXPECT_FALSE(lobby->RegisterLiveHero(&rival));
    EXPECT_EQ(lobby->Roster().size(), 1u);

    CharacterClassData live;
    live.classId = "oraculo_sem_olhos";
    EXPECT_TRUE(lobby->RegisterLiveHero(&live));
    // Registering the same definition again succeeds without adding a second entry, so a repeated
    // publication does no harm to the roster.
    EXPECT_TRUE(lobby->RegisterLiveHero(&live));
    EXPECT_EQ(lobby->Roster().size(), 2u);
    lobby->UnregisterLiveHero(&live);
    EXPECT_EQ(lobby->Roster().size(), 1u);
    CharacterClassData blank;
    // A definition without an id is refused, since nothing could refer to it later.
    EXPECT_FALSE(lobby->RegisterLiveHero(&blank));
}

TEST_F(LobbyShellTest, ASavedActiveHeroTheCatalogueLacksGivesWayToAnOwnedOneButALateOneStays) {
    CharacterClassData live;
    live.classId = "oraculo_sem_olhos";
    // Both turns start from the same save, whose active hero the roster lacks. The first publishes
    // that hero before the decision is made; the second does not.
    for (const bool published : {true, false}) {
        Save::PlayerSaveData save = AccountDocument();
        save.classId = save.activeCharacterId = "oraculo_sem_olhos";
        save.ownedCharacterIds = {"knight", "oraculo_sem_olhos"};
        Player::PlayerData& player = Load(save);
        DropLobby();
        Lobby();
        // The lobby opens before the catalogue arrives, and must not take the hero away meanwhile.
        EXPECT_EQ(player.ActiveCharacterId(), "oraculo_sem_olhos");
        if (published) {
            EXPECT_TRUE(lobby->RegisterLiveHero(&live));
        }
        // The result tells whether the active hero was replaced. It is a separate call, so the
        // decision can wait until the catalogue has had its chance to arrive.
        EXPECT_EQ(lobby->SettleMissingActiveHero(), !published) << published;
        EXPECT_EQ(player.ActiveCharacterId(), published ? "oraculo_sem_olhos" : "knight") << published;
        if (!published) {
            EXPECT_EQ(player.SelectedClass(), &hero);
            // The replacement is also written to disk, so the missing hero does not come back with
            // the next load.
            EXPECT_EQ(Save::SaveSystem::Load()->activeCharacterId, "knight");
        }
        // Takes the hero out of the roster again, as the second turn needs it to be missing.
        if (published) lobby->UnregisterLiveHero(&live);
    }
}

TEST_F(LobbyShellTest, DiceActionsNameWhatTheyCostAndRefreshTheButtons) {
    Save::PlayerSaveData save = AccountDocument();
    save.battlePoints = 3;
    save.d4Count = 5;
    Load(save);
    Lobby();
    Player::PlayerData& player = *Player::PlayerData::Instance();
    // Asked of the player instead of written as a number, so the expected message follows the
    // price in force; the test only needs that price to be above 3.
    const std::int32_t cost = player.D4BattlePointCost();
    Click(Named("buy-d4-button"));
    EXPECT_EQ(TextOf("feedback-label"),
              "Pontos de Batalha insuficientes. Custo: " + std::to_string(cost) + " PB • Saldo: 3 PB.");

    Click(Named("convert-d4-button"));
    EXPECT_EQ(TextOf("feedback-label"), "5D4 convertidos em +1D20.");
    // All five D4 are spent, and the label shows it without an explicit refresh: the action itself
    // updates the header.
    EXPECT_EQ(TextOf("convert-d4-button"), "5D4  →  +1D20  [0/5]");
    EXPECT_EQ(TextOf("d20-value"), "2");
    // With 2 D20 this button is disabled, yet the click sent to it still gets an answer. The
    // action checks the count for itself and names both parts of the rule: five to spend and one
    // to keep.
    Click(Named("sacrifice-d20-button"));
    EXPECT_EQ(TextOf("feedback-label"), "É preciso ter 6D20: sacrifique 5 e preserve 1.");
}

}  // namespace
}  // namespace Velmo::UI::Testing
