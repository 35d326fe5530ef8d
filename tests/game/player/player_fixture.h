#pragma once

// A scene holding one PlayerData, signed in through a fake session with the account's save installed, on
// a clock the test moves. Each test starts and ends with nothing held by the save store.

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/manual_clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "fake_cloud_session.h"
#include "game/player/player_data.h"
#include "game/save/save_system.h"

namespace Velmo::Player::Testing {

class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() : clockScope_(clock), registration_(session) {}

    void SetUp() override { Save::SaveSystem::ClearSession(); }
    void TearDown() override { Save::SaveSystem::ClearSession(); }

    // The session signs in as this account and installs its save.
    void SignIn(const std::string& playerId, const std::string& username, float playTime = 0.0f) {
        session.ready = true;
        session.playerId = playerId;
        session.username = username;
        Save::PlayerSaveData save = *Save::SaveSystem::MakeFreshCloudSave(username, playerId);
        save.totalPlayTimeSeconds = playTime;
        Save::SaveSystem::InstallCloudSave(save);
    }

    // A document of the signed-in account that loads as a loaded account.
    Save::PlayerSaveData AccountDocument() const {
        Save::PlayerSaveData save;
        save.accountId = session.playerId;
        save.accountCreated = true;
        save.playerName = session.username;
        save.metaProgressionV16Migrated = true;
        return save;
    }

    // A new player state in place of the one before.
    PlayerData& CreatePlayer(PlayerData::Settings settings = {}) {
        if (PlayerData* previous = PlayerData::Instance()) {
            scene.Destroy(previous->Object());
            scene.Tick(0.0);
        }
        Engine::GameObject& holder = scene.CreateObject("player");
        PlayerData* created = holder.AddComponent<PlayerData>(settings);
        EXPECT_NE(created, nullptr);
        return *created;
    }

    // Loads the document into a new player state and answers it.
    PlayerData& Load(const Save::PlayerSaveData& save, PlayerData::Settings settings = {}) {
        settings.autoLoadSingleSaveOnAwake = false;
        PlayerData& player = CreatePlayer(settings);
        player.LoadFromSave(save);
        return player;
    }

    // Saves and answers the document that reached the session.
    Save::PlayerSaveData Saved(PlayerData& player) {
        const std::size_t before = session.queued.size();
        EXPECT_TRUE(player.SaveCurrentData());
        EXPECT_EQ(session.queued.size(), before + 1);
        return session.queued.back();
    }

    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) scene.Tick(seconds);
    }

    Engine::ManualClock clock;
    Save::Testing::FakeCloudSession session;
    Engine::Scene scene;

private:
    Engine::ScopedClock clockScope_;
    Save::CloudSessionRegistration registration_;
};

}  // namespace Velmo::Player::Testing
