/*
 * Covers the life of the cloud session around its requests: sign-out, the lobby add-ons, the
 * single instance and the settings. Fake screens in the scene stand in for the game's screen flow,
 * and the client reaches them through the SessionScreens interface. Sign-out clears what belongs
 * to the session in memory but leaves what the next sign-in builds on.
 */
#include <gtest/gtest.h>

#include "cloud_client_fixture.h"
#include "engine/scene/game_object.h"
#include "game/cloud/session_screens.h"

namespace Velmo::Cloud::Testing {
namespace {

// The screen flow as the client sees it.
class FakeScreens final : public Engine::Component, public SessionScreens {
public:
    int startScreens = 0;
    Engine::GameObject* lobby = nullptr;
    void ShowStartScreen() override { ++startScreens; }
    Engine::GameObject* LobbyRoot() const override { return lobby; }
};

// Marks that an add-on has run on the lobby root.
class LobbyPanel final : public Engine::Component {};

using SessionTest = CloudClientTest;

TEST_F(SessionTest, SignOutForgetsThePlayerAndShowsTheStartScreen) {
    auto* screens = scene->CreateObject("flow").AddComponent<FakeScreens>();
    EXPECT_EQ(VelmoCloudClient::ReadyInstance(), nullptr);
    ASSERT_TRUE(SignIn().ok);
    EXPECT_EQ(VelmoCloudClient::ReadyInstance(), client);
    SaveGold(5);

    client->Logout();

    EXPECT_EQ(screens->startScreens, 1);
    EXPECT_FALSE(VelmoCloudClient::SessionReady());
    EXPECT_EQ(VelmoCloudClient::ReadyInstance(), nullptr);
    EXPECT_FALSE(Save::SaveSystem::Load());
    EXPECT_EQ(client->PlayerId(), "");
    EXPECT_FALSE(client->IsSyncPending());
    // Kept for the next sign-in: the endpoint, the remembered name and the cache file.
    EXPECT_EQ(client->Endpoint(), kApi);
    EXPECT_EQ(client->RememberedUsername(), server.username);
    EXPECT_EQ(CacheOnDisk()->save->gold, 5);
    // Ten seconds outlast the sync interval, so the gold queued before sign-out would have gone up
    // by now if sign-out had left it queued.
    Run(10);
    EXPECT_EQ(Count("PUT /api/save"), 1);  // only the first save of the account
}

TEST_F(SessionTest, TheLobbyAddOnsAttachEvery180thFrameWhileSignedIn) {
    auto* screens = scene->CreateObject("flow").AddComponent<FakeScreens>();
    Engine::GameObject& lobby = scene->CreateObject("lobby");
    screens->lobby = &lobby;
    client->AddLobbyAddOn([](Engine::GameObject& root) {
        // The client may call an add-on again on the same root, so the add-on looks for its own
        // panel before adding one.
        if (root.GetComponent<LobbyPanel>() == nullptr) root.AddComponent<LobbyPanel>();
    });

    // The same stretch of time is run signed out and then signed in, so only the session can
    // explain the panel.
    Run(18.0);
    EXPECT_EQ(lobby.GetComponent<LobbyPanel>(), nullptr);
    ASSERT_TRUE(SignIn().ok);
    Run(18.0);
    EXPECT_EQ(lobby.GetComponents<LobbyPanel>().size(), 1u);
}

TEST_F(SessionTest, TheSessionIsOneClientForTheWholeRun) {
    EXPECT_EQ(VelmoCloudClient::Instance(), client);
    EXPECT_EQ(Save::CloudSession::Instance(), client);
    EXPECT_TRUE(client->Object().KeptAcrossLoads());
    EXPECT_EQ(client->Object().Name(), "[VELMO] Cloud Session 0.2.0");
    EXPECT_EQ(CreateCloudSessionObject(*scene, CloudServices{http, files, preferences, folder.Path()},
                                       std::nullopt),
              nullptr);

    // The scene owns the client; destroying it must clear both static instances, and the client
    // pointer is dangling from here on.
    scene.reset();
    EXPECT_EQ(VelmoCloudClient::Instance(), nullptr);
    EXPECT_EQ(Save::CloudSession::Instance(), nullptr);
}

TEST_F(SessionTest, SettingsSetTheIntervalAndTimeOut) {
    VelmoCloudSettings settings;
    settings.syncIntervalSeconds = 0.2f;
    settings.requestTimeoutSeconds = 90;
    StartClient(settings);
    // Both values are out of range and come back clamped: 0.2 to 1 and 90 to 60. The last check
    // shows the clamped limit reaching a request.
    EXPECT_EQ(client->SyncInterval(), 1.0f);
    EXPECT_EQ(client->Timeout(), 60);
    ASSERT_TRUE(SignIn().ok);
    EXPECT_EQ(http.Sent().back().request.timeoutSeconds, 60.0);
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
