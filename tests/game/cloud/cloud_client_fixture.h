#pragma once

// A signed-out client on a scene of its own, a fake save server behind a FakeHttpClient, a data folder
// that can fail any file operation, and the frames that hand the replies over.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/faulty_file_system.h"
#include "engine/core/preferences.h"
#include "engine/net/fake_http_client.h"
#include "engine/scene/scene.h"
#include "fake_save_server.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/cloud/velmo_live_presence.h"
#include "game/save/save_system.h"
#include "support/temp_folder.h"

namespace Velmo::Cloud::Testing {

struct Outcome {
    bool called = false;
    bool ok = false;
    std::string message;
};

class CloudClientTest : public ::testing::Test {
protected:
    struct Sent {
        std::string route;  // "PUT /api/save"
        double at = 0.0;
        std::string body;
    };

    CloudClientTest() {
        Save::SaveSystem::ClearSession();
        preferences.SetString(kManifestPref, kManifestUrl);
        http.SetResponder([this](const Engine::HttpRequest& request) {
            std::string path =
                request.url.rfind(kApi, 0) == 0 ? request.url.substr(std::string(kApi).size()) : request.url;
            const char* method = request.method == Engine::HttpMethod::Get    ? "GET "
                                 : request.method == Engine::HttpMethod::Post ? "POST "
                                                                              : "PUT ";
            sent.push_back({method + path, scene->Time().RealtimeSinceStart(), request.body});
            return server.Answer(request);
        });
        StartClient();
    }
    ~CloudClientTest() override { Save::SaveSystem::ClearSession(); }

    // A new run of the app: a new scene and client over the same files, preferences and server.
    void StartClient(std::optional<VelmoCloudSettings> settings = std::nullopt) {
        scene.reset();
        scene = std::make_unique<Engine::Scene>();
        client = CreateCloudSessionObject(*scene, CloudServices{http, files, preferences, folder.Path()},
                                          std::move(settings));
        // The presence beside the client sends requests of its own; only its own tests want them.
        if (auto* presence = client->Object().GetComponent<VelmoLivePresence>()) presence->SetEnabled(false);
    }

    // Frames of 0.1 s for `seconds`, replies handed over after each.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) {
            scene->Tick(0.1);
            Engine::Scene::Dispatch dispatch(*scene);
            http.Pump();
        }
    }

    std::shared_ptr<Outcome> Authenticate(std::string name, std::string password, bool registering = false) {
        auto outcome = std::make_shared<Outcome>();
        client->Authenticate(std::move(name), std::move(password), registering,
                             [outcome](bool ok, std::string message) {
                                 EXPECT_FALSE(outcome->called) << "called back twice";
                                 *outcome = {true, ok, std::move(message)};
                             });
        return outcome;
    }

    Outcome SignIn() {
        auto outcome = Authenticate(server.username, "password-1");
        for (int frame = 0; frame < 20 && !outcome->called; ++frame) Run(0.1);
        EXPECT_TRUE(outcome->called);
        return *outcome;
    }

    // Saves through the save store, as the game does.
    bool SaveGold(std::int32_t gold) {
        Save::PlayerSaveData save = SaveWithGold(server.playerId, gold);
        return Save::SaveSystem::Save(save);
    }

    int Count(const std::string& route) const {
        int count = 0;
        for (const Sent& request : sent) count += request.route == route ? 1 : 0;
        return count;
    }

    std::vector<double> TimesOf(const std::string& route) const {
        std::vector<double> times;
        for (const Sent& request : sent) {
            if (request.route == route) times.push_back(request.at);
        }
        return times;
    }

    std::optional<Cache> CacheOnDisk() const {
        std::ifstream in(folder / CacheFileName(server.playerId));
        if (!in) return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::Result<Cache> cache = ReadCache(text);
        return cache ? std::optional<Cache>(*cache) : std::nullopt;
    }

    void WriteCacheOnDisk(const Cache& cache) const {
        std::ofstream(folder / CacheFileName(server.playerId)) << WriteCache(cache);
    }

    // Files whose name says they were set aside.
    int ArchivedCount() const {
        int count = 0;
        for (const std::string& name : folder.Entries())
            count += name.find(".conflict.") != std::string::npos;
        return count;
    }

    Velmo::Testing::TempFolder folder;
    Engine::FaultyFileSystem files{Engine::FileSystem::Real()};
    Engine::PreferenceStore preferences;
    Engine::FakeHttpClient http;
    FakeSaveServer server;
    std::vector<Sent> sent;
    std::unique_ptr<Engine::Scene> scene;
    VelmoCloudClient* client = nullptr;
};

}  // namespace Velmo::Cloud::Testing
