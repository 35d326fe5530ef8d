/*
 * Runs four timers from the per-frame Update while a client is ready: speed fetch, speed apply,
 * heartbeat and notice check. Replies arrive later through callbacks, which change the shared
 * state only after checking that this component and the session still stand. NoticeFor then draws
 * from the maintenance flags that the last usable notice reply left.
 */
#include "game/cloud/velmo_live_presence.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/guid.h"
#include "engine/core/json.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene.h"
#include "game/cloud/app_identity.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/live_time.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/player/player_data.h"

namespace Velmo::Cloud {

namespace {

constexpr const char* kSnapshotPath = "/api/live/snapshot";
constexpr const char* kSpeedPath = "/api/v21/speed";
constexpr const char* kHeartbeatPath = "/api/live/session/heartbeat";
constexpr const char* kDefaultMessage = "Manutenção programada";

}  // namespace

// The timers need no reset here: with player_ empty, the next sign-in counts as a new player in
// Update and zeroes them.
void VelmoLivePresence::SignedOut() {
    player_.reset();
    sessionId_.reset();
    active_ = false;
    soon_ = false;
    knownSpeed_ = kDefaultSpeed;
}

void VelmoLivePresence::Update() {
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr) {
        SignedOut();
        return;
    }
    const double now = Time().RealtimeSinceStart();
    const std::string playerId = client->PlayerId();
    // Also true on the first sign-in, as an empty optional equals no string. A change of account
    // gets a new session id and makes all three requests due in this same frame.
    if (player_ != playerId) {
        player_ = playerId;
        sessionId_ = Engine::NewGuid();
        nextHeartbeat_ = nextCheck_ = nextSpeedRefresh_ = 0.0;
        knownSpeed_ = kDefaultSpeed;
    }
    const Engine::LifetimeToken alive = Token();
    if (now >= nextSpeedRefresh_) {
        // Set before the request leaves, so later frames don't send it again while the reply is
        // awaited; a failed one waits out the full period.
        nextSpeedRefresh_ = now + kCheckSeconds;
        // The owner is copied into the callback, so a reply to a former player's request is
        // dropped after a change of account.
        client->Get(kSpeedPath, [this, alive, owner = *player_](bool ok, const std::string& body) {
            if (!alive) return;
            OnSpeedReply(owner, ok, body);
        });
    }
    if (now >= nextSpeedApply_) {
        nextSpeedApply_ = now + kApplySeconds;
        ApplyServerSpeed();
    }
    if (now >= nextHeartbeat_) {
        nextHeartbeat_ = now + kHeartbeatSeconds;
        const Pulse pulse{*sessionId_, std::string(AppVersion()), std::string(PlatformName()), false};
        // The reply is ignored and the callback captures nothing, so it needs no lifetime check.
        client->Post(kHeartbeatPath, Engine::ToJson(pulse), [](bool, const std::string&) {});
    }
    if (now >= nextCheck_) {
        nextCheck_ = now + kCheckSeconds;
        client->Get(kSnapshotPath, [this, alive](bool ok, const std::string& body) {
            if (!alive) return;
            OnNoticeReply(ok, body);
        });
    }
}

void VelmoLivePresence::OnSpeedReply(const std::string& owner, bool ok, const std::string& body) {
    if (!ok || player_ != owner || !VelmoCloudClient::SessionReady()) return;
    Engine::Result<std::optional<SpeedStatus>> status = ReadReply<SpeedStatus>(body);
    knownSpeed_ = status && *status ? (*status)->maxMultiplier : kDefaultSpeed;
    // The ceiling never falls below the default: 7 or less becomes 8, while 12 stays 12. An
    // unreadable reply gives 8 too.
    if (knownSpeed_ <= 7) knownSpeed_ = kDefaultSpeed;
    ApplyServerSpeed();
}

void VelmoLivePresence::ApplyServerSpeed() {
    // The scene may hold no player data yet; the repeated apply in Update reaches one that appears
    // later.
    if (Player::PlayerData* player = GetScene().FindComponent<Player::PlayerData>())
        player->SetServerSpeedCeiling(knownSpeed_);
}

void VelmoLivePresence::OnNoticeReply(bool ok, const std::string& body) {
    if (!ok || !VelmoCloudClient::SessionReady()) return;
    Engine::Result<std::optional<Notice>> notice = ReadReply<Notice>(body);
    // An unreadable reply keeps the last known state, while a readable one without maintenance
    // clears it.
    if (!notice) return;
    if (!*notice || !(*notice)->maintenance) {
        active_ = false;
        soon_ = false;
        return;
    }
    const Maintenance& maintenance = *(*notice)->maintenance;
    message_ = maintenance.message.value_or(kDefaultMessage);
    active_ = maintenance.active;
    soon_ = false;
    if (std::optional<Engine::DateTime> starts = ReadLiveTime(maintenance.startsAt)) {
        const double ahead = starts->SecondsSince(Engine::Clock::Current().UtcNow());
        // A start 600 s ahead counts as soon, 1000 s ahead or already past does not. It is worked
        // out only when a reply arrives.
        soon_ = ahead > 0.0 && ahead <= kSoonSeconds;
    }
}

std::optional<Engine::ScreenNotice> VelmoLivePresence::NoticeFor(float screenWidth,
                                                                 float screenHeight) const {
    if (!active_ && !soon_) return std::nullopt;
    // A screen 720 high gives a box of 54, one 1080 high stops at 70. At 1280 wide the box is 690
    // with its left edge at 295; at 400 wide it is 384, leaving 8 on each side.
    const float height = std::clamp(screenHeight * 0.075f, 38.0f, 70.0f);
    const float width = std::min(screenWidth - 16.0f, 690.0f);
    return Engine::ScreenNotice{
        .rect = {(screenWidth - width) / 2.0f, 8.0f, width, height},
        .title = active_ ? "VELMO · SERVIDOR EM MANUTENÇÃO" : "VELMO · MANUTENÇÃO NOS PRÓXIMOS 15 MINUTOS",
        .body = message_,
    };
}

}  // namespace Velmo::Cloud
