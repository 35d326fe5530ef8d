#pragma once

// The game's session client against the real local server over real HTTP: a LocalServer on a free
// loopback port with a data folder of its own, the fault proxy in front of it, and devices, each a run of
// the game with its own data folder, preferences and scene. Only one device runs at a time, as the client
// is the one session of its process; a second device that must run alongside is cloud_save_loop.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/net/curl_http_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "fault_proxy.h"
#include "game/cloud/endpoint_discovery.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/player/player_data.h"
#include "game/save/save_system.h"
#include "server/local_server.h"
#include "support/temp_folder.h"

namespace Velmo::Testing {

inline constexpr const char* kPassword = "senha-secreta-1";

struct SignInOutcome {
    bool called = false;
    bool ok = false;
    std::string message;
};

// One device: its data folder and preferences outlive its runs of the game.
class Device {
public:
    Device(Engine::HttpClient& http, std::string manifestUrl)
        : http_(http), preferences_(Engine::FileSystem::Real(), folder_ / "preferences.json") {
        preferences_.SetString(Cloud::kManifestPref, manifestUrl);
    }
    ~Device() { Stop(); }

    // A run of the game: a scene with the session client, and the player state once an account loads.
    void Start() {
        Stop();
        scene_ = std::make_unique<Engine::Scene>();
        Cloud::VelmoCloudSettings settings;
        settings.requestTimeoutSeconds = 5;  // the shortest allowed: time-outs are waited for in real time
        client_ = Cloud::CreateCloudSessionObject(
            *scene_, Cloud::CloudServices{http_, Engine::FileSystem::Real(), preferences_, folder_.Path()},
            settings);
        ASSERT_NE(client_, nullptr);
        Engine::GameObject& holder = scene_->CreateObject("player");
        Player::PlayerData::Settings playerSettings;
        playerSettings.autoLoadSingleSaveOnAwake = false;
        player_ = holder.AddComponent<Player::PlayerData>(playerSettings);
    }
    // The app quits as closing the window does.
    void Stop() {
        if (!scene_) return;
        scene_->Quit();
        scene_.reset();
        client_ = nullptr;
        player_ = nullptr;
        Save::SaveSystem::ClearSession();
    }

    Cloud::VelmoCloudClient& Client() { return *client_; }
    Player::PlayerData& Player() { return *player_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    // One frame of 0.1 s of game time, then the replies finished so far. Real time moves on a little, so
    // the server can answer.
    void Frame() {
        scene_->Tick(0.1);
        Engine::Scene::Dispatch dispatch(*scene_);
        http_.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frames until `done` holds or `realSeconds` pass; answers whether it held.
    bool RunUntil(const std::function<bool()>& done, double realSeconds = 15.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
        }
        return true;
    }
    void RunGameSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) Frame();
    }

    SignInOutcome SignIn(const std::string& username, bool registering = false,
                         const std::string& password = kPassword) {
        auto outcome = std::make_shared<SignInOutcome>();
        client_->Authenticate(username, password, registering, [outcome](bool ok, std::string message) {
            EXPECT_FALSE(outcome->called) << "called back twice";
            *outcome = {true, ok, std::move(message)};
        });
        EXPECT_TRUE(RunUntil([&] { return outcome->called; }, 30.0)) << "no answer to the sign-in";
        if (outcome->ok && !player_->AccountLoaded()) player_->LoadFromSave(Save::SaveSystem::Load());
        return *outcome;
    }

    // Play: the player earns gold and the game saves.
    bool Earn(std::int32_t gold) {
        player_->AddGold(gold, true);
        return player_->SaveCurrentData();
    }
    // Frames until the server has confirmed every save, or uploads stopped.
    bool Sync() {
        return RunUntil([&] { return !client_->IsSyncPending() || client_->HasConflict(); }) &&
               !client_->IsSyncPending();
    }

private:
    Engine::HttpClient& http_;
    TempFolder folder_;
    Engine::PreferenceStore preferences_;
    std::unique_ptr<Engine::Scene> scene_;
    Cloud::VelmoCloudClient* client_ = nullptr;
    Player::PlayerData* player_ = nullptr;
};

// The local server in a data folder of its own, with the fault proxy in front.
class LiveCloudTest : public testing::Test {
protected:
    LiveCloudTest() {
        Save::SaveSystem::ClearSession();
        auto started = Server::LocalServer::Start({.dataDirectory = serverFolder_ / "data"});
        EXPECT_TRUE(started) << started.Error();
        if (started) server_ = std::move(started).Value();
        proxy_ = std::make_unique<FaultProxy>(server_ ? server_->BaseUrl() : "http://127.0.0.1:1");
    }
    ~LiveCloudTest() override { Save::SaveSystem::ClearSession(); }

    std::unique_ptr<Device> NewDevice() { return std::make_unique<Device>(http_, proxy_->ManifestUrl()); }
    FaultProxy& Proxy() { return *proxy_; }
    Server::LocalServer& LocalServer() { return *server_; }
    const std::filesystem::path& ServerFolder() const { return serverFolder_.Path(); }

    // Declared first, destroyed last: devices and their requests go before the transport.
    Engine::CurlHttpClient http_;

private:
    TempFolder serverFolder_;
    std::unique_ptr<Server::LocalServer> server_;
    std::unique_ptr<FaultProxy> proxy_;
};

}  // namespace Velmo::Testing
