#pragma once

// The lobby beside a session client signed in over a FakeHttpClient to the cloud tests' fake save server.
// A fixture gives the transport its responder first (its own routes, the rest to `server`), then calls
// StartSession. The player's own saves stay with the lobby fixture's session.

#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/net/fake_http_client.h"
#include "fake_save_server.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/cloud/velmo_live_presence.h"
#include "lobby_fixture.h"
#include "support/temp_folder.h"

namespace Velmo::UI::Testing {

class SignedInLobbyFixture : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        preferences.SetString(Cloud::kManifestPref, Cloud::Testing::kManifestUrl);
    }
    // The client's cache files go before their folder does.
    void TearDown() override {
        if (client != nullptr) scene.Destroy(client->Object());
        scene.Tick(0.0);
        LobbyFixture::TearDown();
    }

    // Creates the session object and signs the server's account in. The presence beside the client sends
    // requests of its own on its own timers; most tests leave it off and count only theirs.
    void StartSession(bool withPresence = false) {
        client = Cloud::CreateCloudSessionObject(
            scene, Cloud::CloudServices{http, Engine::FileSystem::Real(), preferences, folder.Path()},
            std::nullopt);
        ASSERT_NE(client, nullptr);
        if (auto* presence = client->Object().GetComponent<Cloud::VelmoLivePresence>())
            presence->SetEnabled(withPresence);
        SignInClient();
    }

    void SignInClient() {
        Save::CloudSession::SetInstance(client);
        bool done = false;
        client->Authenticate(server.username, "password-1", false, [&](bool ok, std::string message) {
            EXPECT_TRUE(ok) << message;
            done = true;
        });
        for (int frame = 0; frame < 20 && !done; ++frame) Pump(1);
        ASSERT_TRUE(done);
        Save::CloudSession::SetInstance(&session);
    }

    // Frames of `seconds`, each followed by the replies that came.
    void Pump(int frames = 1, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            BeforeFrame(seconds);
            Frames(1, seconds);
            Engine::Scene::Dispatch dispatch(scene);
            http.Pump();
        }
    }
    // A fixture whose clock must keep pace with the frames moves it here.
    virtual void BeforeFrame(double /*seconds*/) {}

    Velmo::Testing::TempFolder folder;
    Engine::PreferenceStore preferences;
    Engine::FakeHttpClient http;
    Cloud::Testing::FakeSaveServer server;
    Cloud::VelmoCloudClient* client = nullptr;
};

}  // namespace Velmo::UI::Testing
