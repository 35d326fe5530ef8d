#pragma once

// The start screen on the real start document, over a session client that talks to a fake save server,
// with an in-memory vault and a screen flow that only counts.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/faulty_file_system.h"
#include "engine/core/preferences.h"
#include "engine/desktop/memory_vault.h"
#include "engine/net/fake_http_client.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel.h"
#include "fake_save_server.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/save/save_system.h"
#include "game/screens/start/start_screen.h"
#include "screens/fake_screen_flow.h"
#include "screens/panel_input.h"
#include "support/temp_folder.h"

namespace Velmo::Core::Testing {

using Cloud::Testing::Reply;

class StartScreenTest : public ::testing::Test {
protected:
    StartScreenTest() {
        Save::SaveSystem::ClearSession();
        preferences.SetString("velmo012.endpointManifestUrl", Cloud::Testing::kManifestUrl);
        server.Install(http);
    }
    ~StartScreenTest() override {
        scene.reset();
        Save::SaveSystem::ClearSession();
    }

    void StartClient() {
        Cloud::CreateCloudSessionObject(*scene, Cloud::CloudServices{http, files, preferences, folder.Path()},
                                        std::nullopt);
    }

    // The start document on an object of its own, with the given vault (the fixture's by default).
    StartScreen* AddScreen(Engine::CredentialVault* withVault) {
        Engine::Result<StartScreen*> added =
            AddStartScreen(scene->CreateObject("start-screen"), panel, Screens::Testing::ContentFolder(),
                           StartScreen::Services{withVault, preferences});
        EXPECT_TRUE(added) << (added ? "" : added.Error());
        return added ? *added : nullptr;
    }
    StartScreen* AddScreen() { return AddScreen(&vault); }

    // Frames of 50 ms: the scene, then the replies, then the panel's timers and layout.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 20 + 0.5); ++frame) {
            scene->Tick(0.05);
            Engine::Scene::Dispatch dispatch(*scene);
            http.Pump();
            panel.Update(0.05);
        }
    }

    template <typename T = Engine::Element>
    T& Get(std::string_view name) {
        T* found = panel.Root().Q<T>(name);
        if (found == nullptr) ADD_FAILURE() << "no element " << name;
        return *found;
    }
    std::string Status() { return Get<Engine::Label>("auth-status").Text(); }
    bool StatusIs(std::string_view state) {
        return Get<Engine::Label>("auth-status")
            .HasClass(state == "ok" ? StartScreen::kStatusOk : StartScreen::kStatusError);
    }
    void Click(std::string_view name) {
        Engine::Scene::Dispatch dispatch(*scene);
        Screens::Testing::ClickOn(panel, Get(name));
    }
    int Requests(std::string_view route) const {
        int count = 0;
        for (const auto& sent : http.Sent()) {
            const std::string& url = sent.request.url;
            count += url.size() >= route.size() &&
                     url.compare(url.size() - route.size(), route.size(), route) == 0;
        }
        return count;
    }
    void Type(std::string_view field, std::string text) {
        Get<Engine::TextField>(field).SetTextWithoutNotify(std::move(text));
    }

    Velmo::Testing::TempFolder folder;
    Engine::FaultyFileSystem files{Engine::FileSystem::Real()};
    Engine::PreferenceStore preferences;
    Engine::FakeHttpClient http;
    Cloud::Testing::FakeSaveServer server;
    Engine::MemoryVault vault;
    Screens::Testing::FakeScreenFlow flow;
    Engine::Panel panel;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
};

}  // namespace Velmo::Core::Testing
