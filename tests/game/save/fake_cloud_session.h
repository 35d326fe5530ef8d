#pragma once

// A session client on the test's terms: who is signed in, whether the cache file can be written, and
// every document queued for upload, each kept as its own copy as the real client does.

#include <string>
#include <vector>

#include "engine/core/text.h"
#include "game/save/cloud_session.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save::Testing {

class FakeCloudSession : public CloudSession {
public:
    bool ready = true;
    std::string playerId = "4f1c9a7e-player";
    std::string username = "Aline";
    bool cacheFileWrites = true;
    std::vector<PlayerSaveData> queued;

    bool IsSessionReady() const override { return ready; }
    std::string PlayerId() const override { return ready ? playerId : ""; }
    std::string Username() const override { return ready ? username : ""; }

    bool QueueSave(const PlayerSaveData& save) override {
        if (!ready || !Engine::EqualsIgnoreCase(save.accountId, playerId)) return false;
        queued.push_back(save);
        return cacheFileWrites;
    }
};

}  // namespace Velmo::Save::Testing
