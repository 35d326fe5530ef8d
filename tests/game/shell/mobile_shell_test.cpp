// The shell's toolbar and panels on the screen on show: the back key's course through them, the abandon
// of a run, the move to a new screen, and the screen below that must not feel what the shell takes.

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "game/shell/velmo_mobile_experience.h"
#include "shell_fixture.h"

namespace Velmo::Core::Testing {
namespace {

using Panel = VelmoMobileExperience::ShellPanel;
const std::string kAbandon = "VOLTAR À CIDADE (ABANDONAR FENDA)";

class MobileShellTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        BuildScreens();
        Flow();
        Frames(0.1);
    }
    Engine::Element* ToolbarParent() const { return shell->Toolbar() ? shell->Toolbar()->Parent() : nullptr; }
};

TEST_F(MobileShellTest, TheBackKeyOnEachScreen) {
    struct Row {
        const char* screen;
        void (GameFlowController::*show)();
        bool lobbyPageOpen;
        Panel opened;
        std::vector<bool> roots;
    };
    const Row rows[] = {
        {"lobby with a page open",
         &GameFlowController::ShowLobby,
         true,
         Panel::None,
         {false, false, true, false}},
        {"lobby with nothing open",
         &GameFlowController::ShowLobby,
         false,
         Panel::Exit,
         {false, false, true, false}},
        {"rift", &GameFlowController::ShowRift, false, Panel::Settings, {false, false, false, true}},
        {"hero selection",
         &GameFlowController::ShowCharacterSelect,
         false,
         Panel::None,
         {true, false, false, false}},
        {"start", &GameFlowController::ShowStartScreen, false, Panel::Exit, {true, false, false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        shell->CloseSettings();
        (flowController->*row.show)();
        lobby->pageOpen = row.lobbyPageOpen;
        Frames(0.3);
        Press(Engine::Key::Escape);
        EXPECT_EQ(shell->OpenPanel(), row.opened);
        EXPECT_EQ(ActiveRoots(), row.roots);
        EXPECT_FALSE(lobby->pageOpen);
        EXPECT_TRUE(session.ready);
        // A second back key closes whatever opened.
        Press(Engine::Key::Escape);
        if (row.opened != Panel::None) {
            EXPECT_EQ(shell->OpenPanel(), Panel::None);
        }
    }
}

// The lobby and the run have panels of their own, which take the keys as soon as they show.
TEST_F(MobileShellTest, AScreenOnItsOwnPanelHearsTheBackKeyFromItsFirstFrame) {
    Engine::Panel lobbyPanel;
    lobby->UsePanel(lobbyPanel);
    flowController->ShowLobby();
    Frames(1.0 / 60.0);
    lobbyPanel.KeyDown(Engine::Key::Escape);
    Frames(1.0 / 60.0);
    EXPECT_EQ(shell->OpenPanel(), Panel::Exit);
    EXPECT_EQ(ToolbarParent(), lobby->DocumentRoot());
}

TEST_F(MobileShellTest, TheSettingsPanelOffersTheAbandonOnlyInTheRift) {
    const std::vector<std::string> lobbyButtons{"FECHAR", "SAIR DO JOGO"};
    const std::vector<std::string> riftButtons{"FECHAR", kAbandon, "SAIR DO JOGO"};
    flowController->ShowLobby();
    Frames(0.3);
    shell->OpenSettings();
    EXPECT_EQ(PanelButtons(), lobbyButtons);
    shell->CloseSettings();
    flowController->ShowRift();
    Frames(0.3);
    Tap(*ButtonNamed("⚙ AJUSTES"));
    EXPECT_EQ(PanelButtons(), riftButtons);
    EXPECT_EQ(shell->Overlay()->Parent(), riftScreen->DocumentRoot());

    // The abandon panel goes back to the settings, by its button or by the back key.
    Tap(*ButtonNamed(kAbandon));
    EXPECT_EQ(shell->OpenPanel(), Panel::Abandon);
    Press(Engine::Key::Escape);
    EXPECT_EQ(shell->OpenPanel(), Panel::Settings);
    Tap(*ButtonNamed(kAbandon));
    Tap(*ButtonNamed("CANCELAR"));
    EXPECT_EQ(shell->OpenPanel(), Panel::Settings);
    Tap(*ButtonNamed("SAIR DO JOGO"));
    EXPECT_EQ(shell->OpenPanel(), Panel::Exit);
    Tap(*ButtonNamed("CANCELAR"));
    EXPECT_EQ(shell->OpenPanel(), Panel::None);
    EXPECT_EQ(shell->Overlay(), nullptr);
}

TEST_F(MobileShellTest, ConfirmingTheAbandonEndsTheRunAndReturnsToTheLobby) {
    manager->EnterRift();
    ASSERT_TRUE(manager->RunActive());
    ASSERT_EQ(ActiveRoots(), (std::vector<bool>{false, false, false, true}));
    Frames(0.3);
    Press(Engine::Key::Escape);
    Tap(*ButtonNamed(kAbandon));
    Tap(*ButtonNamed("CONFIRMAR ABANDONO"));
    EXPECT_EQ(shell->OpenPanel(), Panel::None);
    EXPECT_FALSE(manager->RunActive());
    EXPECT_EQ(ActiveRoots(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(lobby->reports, 1);
}

TEST_F(MobileShellTest, ARunEndingUnderTheAbandonPanelTakesThePanelToTheLobby) {
    manager->EnterRift();
    Frames(0.3);
    Press(Engine::Key::Escape);
    Tap(*ButtonNamed(kAbandon));
    manager->AbandonRun();
    ASSERT_EQ(ActiveRoots(), (std::vector<bool>{false, false, true, false}));
    Frames(0.3);
    EXPECT_EQ(ToolbarParent(), lobby->DocumentRoot());
    ASSERT_NE(shell->Overlay(), nullptr);
    EXPECT_EQ(shell->Overlay()->Parent(), lobby->DocumentRoot());
    EXPECT_EQ(shell->OpenPanel(), Panel::Abandon);
    Tap(*ButtonNamed("CONFIRMAR ABANDONO"));
    EXPECT_EQ(shell->OpenPanel(), Panel::None);
    EXPECT_EQ(ActiveRoots(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(MobileShellTest, TheToolbarStaysInFrontOfWhatTheScreenAddsLater) {
    auto* document = startScreen->DocumentRoot();
    ASSERT_EQ(ToolbarParent(), document);
    document->Emplace<Engine::Element>().Name("late");
    Frames(0.3);
    EXPECT_EQ(document->IndexOf(*shell->Toolbar()), static_cast<int>(document->ChildCount()) - 1);
    shell->OpenSettings();
    document->Emplace<Engine::Element>().Name("later");
    Frames(0.3);
    EXPECT_EQ(document->IndexOf(*shell->Overlay()), static_cast<int>(document->ChildCount()) - 1);
}

TEST_F(MobileShellTest, AResumeAttachesTheToolbarOnTheNextFrame) {
    scene.SetPaused(true);
    shell->Toolbar()->RemoveFromHierarchy();
    panel.Update(0.0);
    scene.SetPaused(false);
    scene.Tick(1.0 / 60.0);
    EXPECT_EQ(ToolbarParent(), startScreen->DocumentRoot());
}

TEST_F(MobileShellTest, AnOpenPanelKeepsClicksAndKeysFromTheScreenBelow) {
    flowController->ShowCharacterSelect();
    Frames(0.3);
    int screenKeys = 0;
    characterScreen->DocumentRoot()->On(Engine::EventType::KeyDown, [&](Engine::Event&) { ++screenKeys; });
    panel.Root().On(Engine::EventType::KeyDown, [&](Engine::Event& event) {
        if (event.key == Engine::Key::Enter) ++characterScreen->enterKeys;
    });
    // The screen feels these before any panel opens; its button keeps the focus.
    characterScreen->button->SetFocusable(true);
    Tap(*characterScreen->button);
    Press(Engine::Key::Enter);
    ASSERT_EQ(characterScreen->buttonClicks, 1);
    ASSERT_EQ(characterScreen->enterKeys, 1);

    shell->OpenSettings();
    Frames(0.1);
    Tap(*characterScreen->button);
    Press(Engine::Key::Enter);
    Press(Engine::Key::Tab);
    Press(Engine::Key::Enter);
    EXPECT_EQ(characterScreen->buttonClicks, 1);
    EXPECT_EQ(characterScreen->enterKeys, 1);
    EXPECT_EQ(characterScreen->documentClicks, 1);
    EXPECT_EQ(screenKeys, 1);
    EXPECT_EQ(shell->OpenPanel(), Panel::Settings);
}

TEST_F(MobileShellTest, TheToolbarsButtonsKeepTheirClicksAndTheKeysAfterThem) {
    flowController->ShowLobby();
    Frames(0.3);
    int enterKeys = 0;
    panel.Root().On(Engine::EventType::KeyDown, [&](Engine::Event& event) {
        if (event.key == Engine::Key::Enter) ++enterKeys;
    });
    // The back button closes the lobby's page and holds on to the keys that follow.
    lobby->pageOpen = true;
    Tap(*ButtonNamed("‹ VOLTAR"));
    Frames(0.1);
    EXPECT_FALSE(lobby->pageOpen);
    EXPECT_EQ(shell->OpenPanel(), Panel::None);
    Press(Engine::Key::Enter);
    EXPECT_EQ(enterKeys, 0);
    Tap(*ButtonNamed("⚙ AJUSTES"));
    EXPECT_EQ(lobby->documentClicks, 0);
    EXPECT_EQ(shell->OpenPanel(), Panel::Settings);
    shell->CloseSettings();

    // Beside the buttons the toolbar lets the tap through to the screen.
    panel.UpdateLayout();
    const auto bar = shell->Toolbar()->WorldBound();
    TapAt(bar.x + 2, bar.y + bar.height / 2);
    EXPECT_EQ(lobby->documentClicks, 1);
}

TEST_F(MobileShellTest, TheVolumeSlidersWriteThePreferencesAsTheyMove) {
    preferences.SetFloat("velmo.v23.audio.music", 0.4f);
    shell->OpenSettings();
    Frames(0.1);
    auto sliders = shell->Overlay()->QueryAll<Engine::Slider>();
    ASSERT_EQ(sliders.size(), 3u);
    EXPECT_FLOAT_EQ(sliders[1]->Value(), 0.4f);
    listenerVolumes.clear();
    sliders[0]->SetValue(0.25f);
    EXPECT_EQ(listenerVolumes, (std::vector<float>{0.25f}));
    sliders[1]->SetValue(0.5f);
    sliders[2]->SetValue(0.75f);
    EXPECT_FLOAT_EQ(Save::VelmoAudioPreferences::Music(), 0.5f);
    EXPECT_FLOAT_EQ(Save::VelmoAudioPreferences::Effects(), 0.75f);
    EXPECT_EQ(listenerVolumes.size(), 1u);
}

TEST_F(MobileShellTest, ConfirmingTheExitQuitsTheGame) {
    shell->ShowExitConfirmation();
    Frames(0.1);
    Tap(*ButtonNamed("CONFIRMAR SAÍDA"));
    EXPECT_TRUE(scene.HasQuit());
    EXPECT_EQ(notifier.Pending().Count(), 0u);
}

}  // namespace
}  // namespace Velmo::Core::Testing
