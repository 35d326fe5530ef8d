// The screen flow: one root at a time, the start screen for a player not signed in, the account's first
// screen after a sign-in, and the report when a run comes back.

#include "game/shell/game_flow_controller.h"

#include <gtest/gtest.h>

#include "game/save/save_system.h"
#include "game/screens/hero_select/character_select_screen.h"
#include "game/screens/screen_flow.h"
#include "game/screens/start/start_screen.h"
#include "shell_fixture.h"

namespace Velmo::Core::Testing {
namespace {

using Roots = std::vector<bool>;
const Roots kStart{true, false, false, false};
const Roots kCharacter{false, true, false, false};
const Roots kLobby{false, false, true, false};
const Roots kRift{false, false, false, true};

class GameFlowControllerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        BuildScreens();
    }
};

TEST_F(GameFlowControllerTest, EveryScreenButTheStartNeedsASignedInPlayer) {
    GameFlowController& controller = Flow();
    Frames(0.1);
    struct Row {
        const char* move;
        void (GameFlowController::*show)();
        Roots signedIn;
        Roots signedOut;
    };
    const Row rows[] = {
        {"character select", &GameFlowController::ShowCharacterSelect, kCharacter, kStart},
        {"lobby", &GameFlowController::ShowLobby, kLobby, kStart},
        {"rift", &GameFlowController::ShowRift, kRift, kStart},
        {"start", &GameFlowController::ShowStartScreen, kStart, kStart},
        {"hero chosen", &GameFlowController::OnStarterCharacterChosen, kLobby, kStart},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.move);
        session.ready = true;
        controller.SetMainRoots(false, false, false, true);
        (controller.*row.show)();
        EXPECT_EQ(ActiveRoots(), row.signedIn);
        session.ready = false;
        controller.SetMainRoots(false, false, false, true);
        (controller.*row.show)();
        EXPECT_EQ(ActiveRoots(), row.signedOut);
    }
}

TEST_F(GameFlowControllerTest, ItIsTheOneScreenFlowOfTheScreensTheRunAndTheSession) {
    GameFlowController& controller = Flow();
    EXPECT_EQ(GameFlowController::Instance(), &controller);
    EXPECT_EQ(Screens::ScreenFlow::Instance(), &controller);
    EXPECT_EQ(Combat::RiftScreenFlow::Instance(), &controller);
    EXPECT_EQ(scene.FindComponent<Cloud::SessionScreens>(true), &controller);
    EXPECT_NE(shell, nullptr);

    // A second controller goes with its object and leaves the first in place.
    auto& second = scene.CreateObject("second flow");
    EXPECT_EQ(second.AddComponent<GameFlowController>(), nullptr);
    scene.Tick(0.0);
    EXPECT_EQ(GameFlowController::Instance(), &controller);
    EXPECT_EQ(Screens::ScreenFlow::Instance(), &controller);
    EXPECT_EQ(scene.FindComponents<VelmoMobileExperience>(true).size(), 1u);

    scene.Destroy(controller.Object());
    scene.Tick(0.0);
    EXPECT_EQ(GameFlowController::Instance(), nullptr);
    EXPECT_EQ(Screens::ScreenFlow::Instance(), nullptr);
    EXPECT_EQ(Combat::RiftScreenFlow::Instance(), nullptr);
}

TEST_F(GameFlowControllerTest, TheFirstFrameShowsTheStartScreenAloneUnlessTurnedOff) {
    lobbyRoot->SetActive(true);
    GameFlowSettings settings;
    settings.alwaysOpenStartScreenOnBoot = false;
    Flow(settings);
    Frames(0.1);
    EXPECT_EQ(ActiveRoots(), (Roots{true, false, true, false}));

    scene.Destroy(flowController->Object());
    scene.Tick(0.0);
    Flow();
    Frames(0.1);
    EXPECT_EQ(ActiveRoots(), kStart);
}

TEST_F(GameFlowControllerTest, ShowingTheScreenOnShowTouchesNoRootButStillAddsTheCloudPanel) {
    int attached = 0;
    GameFlowSettings settings;
    settings.attachCloudPanel = [&](Engine::GameObject& target) {
        EXPECT_EQ(&target, lobbyRoot);
        ++attached;
    };
    GameFlowController& controller = Flow(settings);
    controller.ShowLobby();
    const int enables = lobby->enables;
    const int disables = lobby->disables;
    const int startDisables = startScreen->disables;
    controller.ShowLobby();
    EXPECT_EQ(lobby->enables, enables);
    EXPECT_EQ(lobby->disables, disables);
    EXPECT_EQ(startScreen->disables, startDisables);
    EXPECT_EQ(attached, 2);
}

TEST_F(GameFlowControllerTest, ASignInOpensTheHeroSelectionOrTheLobby) {
    struct Row {
        const char* save;
        bool installed;
        bool accountCreated;
        bool characterCreated;
        const char* activeCharacterId;
        const char* classId;
        bool continued;
        Roots shown;
    };
    const Row rows[] = {
        {"no save", false, true, true, "knight", "knight", false, kStart},
        {"no account", true, false, true, "knight", "knight", false, kStart},
        {"no hero yet", true, true, false, "", "", true, kCharacter},
        {"a hero", true, true, true, "knight", "", true, kLobby},
        {"only the class id", true, true, true, "  ", "knight", true, kLobby},
        {"both ids blank", true, true, true, "", " ", true, kCharacter},
    };
    GameFlowController& controller = Flow();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.save);
        controller.ShowStartScreen();
        Save::SaveSystem::ClearSession();
        if (row.installed) {
            Save::PlayerSaveData save = AccountDocument();
            save.accountCreated = row.accountCreated;
            save.characterCreated = row.characterCreated;
            save.activeCharacterId = row.activeCharacterId;
            save.classId = row.classId;
            Save::SaveSystem::InstallCloudSave(save);
        }
        EXPECT_EQ(controller.ContinueSingleSave(), row.continued);
        EXPECT_EQ(ActiveRoots(), row.shown);
    }
}

TEST_F(GameFlowControllerTest, ARunThatComesBackShowsTheReportOfALobbyOnAnInactiveChild) {
    lobby->Object().SetActive(false);
    GameFlowController& controller = Flow();
    controller.ShowRift();
    controller.OnRiftReturnedToLobby();
    EXPECT_EQ(ActiveRoots(), kLobby);
    EXPECT_EQ(lobby->reports, 1);
}

TEST_F(GameFlowControllerTest, UnsetRootsAreFoundByTheScreensTheyCarry) {
    // Inactive, as the roots of screens not on show are: the search takes them too.
    auto& signIn = scene.CreateObject("sign-in");
    signIn.SetActive(false);
    signIn.AddComponent<StartScreen>(nullptr, StartScreen::Services{nullptr, preferences});
    auto& heroes = scene.CreateObject("heroes");
    heroes.SetActive(false);
    heroes.AddComponent<UI::CharacterSelectScreen>(UI::CharacterSelectScreen::Settings{});

    auto* controller = scene.CreateObject("flow").AddComponent<GameFlowController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->StartScreenRoot(), &signIn);
    EXPECT_EQ(controller->CharacterSelectRoot(), &heroes);
    EXPECT_EQ(controller->LobbyRoot(), &lobby->Object());
    EXPECT_EQ(controller->RiftRoot(), riftRoot);
}

}  // namespace
}  // namespace Velmo::Core::Testing
